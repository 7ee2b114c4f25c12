#pragma once
// The real game scene, headless, with simulated time: the play state, its phase sequencer and the
// steps the phases show, the analytics that reach the sink and the interstitials offered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "decoration/StencilStepHandler.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PhaseCheat.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "level/PowderingState.h"
#include "level/SandingState.h"
#include "marble/MarblePaintingController.h"
#include "preparation/FilingSystem.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/SandingHandler.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"
#include "services/AbTest.h"
#include "services/AnalyticsSink.h"
#include "services/LocalPublisherSdk.h"
#include "services/ZephAnalyticsManager.h"

// Keeps every analytics record.
class RecordingSink : public AnalyticsSink {
 public:
  std::vector<AnalyticsRecord> records;
  void Record(const AnalyticsRecord& record) override { records.push_back(record); }

  std::vector<AnalyticsRecord> Named(const std::string& name) const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records) {
      if (r.name == name) out.push_back(r);
    }
    return out;
  }
  std::vector<AnalyticsRecord> OfType(const std::string& type) const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records) {
      if (r.type == type) out.push_back(r);
    }
    return out;
  }
};

// The local SDK, with the interstitial chances counted.
class WatchedSdk : public LocalPublisherSdk {
 public:
  std::vector<std::pair<std::string, int>> adChances;
  bool IsAdBeOpenInLevel(std::string_view placement, int level) override {
    adChances.emplace_back(std::string(placement), level);
    return false;
  }
};

struct Progression {
  int level = 1;
  int multiplier = 0;
  bool vip = false;
  bool layered = false;
};

class LevelTest : public ::testing::Test {
 public:
  LevelTest() : rt(Settings()) {
    sdk = std::make_shared<WatchedSdk>();
    PublisherSdk::Install(sdk);
    sink = std::make_shared<RecordingSink>();
    ZephAnalyticsManager::SetSink(sink);
    eng::UiSystem::Install(rt);
  }
  ~LevelTest() override {
    ZephAnalyticsManager::SetSink(nullptr);
    PublisherSdk::Install(nullptr);
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }

  // Loads the game at this point of the progress; it opens on the salon front unless the
  // global level is 1.
  void StartAt(const Progression& at) {
    Progress& p = Progress::Instance();
    p.SetCurrentLevel(at.level);
    p.SetLevelMultiplier(at.multiplier);
    p.SetIS_VIP_LEVEL(at.vip);
    InstallGameContent(rt);
    StartGame(rt);
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    flow = root->GetComponent<GameFlow>();
    play = root->GetComponent<GameplayState>();
    phases = play->mPlayPhasesControl;
    ASSERT_NE(phases, nullptr);
    if (at.layered) {
      // Layered-nail customers only come while their flag is on.
      AbTest::inst()->layerNail = true;
      p.SetIS_VIP_LEVEL(true);
      p.SetIS_LayeredNails_LEVEL(true);
    }
  }
  // Starts the level from the salon front and waits for its first phase.
  void EnterLevel() {
    if (!InLevel()) flow->_SwitchState(GameState::Play);
    ASSERT_TRUE(rt.RunUntil([&] { return phases->currentPhaseState() != nullptr; }, 2.0f));
  }
  bool InLevel() const { return dynamic_cast<GameplayState*>(flow->CurrentState()) != nullptr; }
  template <class T>
  T* Phase() const {
    return phases->gameObject()->GetComponent<T>();
  }
  template <class T>
  bool InPhase() const {
    return dynamic_cast<T*>(phases->currentPhaseState()) != nullptr;
  }
  // The step of the current phase reports itself done, as its procedure will.
  void FinishCurrentStep() {
    State* current = phases->currentPhaseState();
    if (dynamic_cast<SandingState*>(current)) Phase<SandingState>()->sandingHandler->SANDING_DONE = true;
    if (dynamic_cast<FillingState*>(current)) Phase<FillingState>()->filingSystem->FILING_DONE = true;
    if (dynamic_cast<PolishingState*>(current)) Phase<PolishingState>()->_stencilStepHandler->paintingDone = true;
    if (dynamic_cast<PowderingState*>(current)) ShapeBlob(1.0f);
  }
  // Powder chosen, nail dipped and the blob shaped this far.
  void ShapeBlob(float amount) {
    auto* handler = Phase<PowderingState>()->powderingStep->GetComponent<PowderStepHandler>();
    handler->isPowderSelected = true;
    if (!handler->mainPowder) handler->SpawnPowderNail(Powder::Peach, NailShape::Oval, false);
    handler->mainPowder->gameObject()->SetActive(true);
    handler->mainPowder->IS_READY_FOR_POWDER = true;
    handler->mainPowder->ShapeEvenlyTo(amount);
  }
  // Plays the level to its end by finishing each step as it comes, then waits for the salon
  // front (or the salon).
  void PlayWholeLevel() {
    EnterLevel();
    ASSERT_TRUE(rt.RunUntil(
        [&] {
          if (!InLevel()) return true;
          FinishCurrentStep();
          PassRewardScreen();
          return false;
        },
        60.0f));
  }
  // The player leaves the reward screen that waits: Next on the celebration, skip elsewhere.
  void PassRewardScreen() {
    RewardPhasesControl* rewards = play->mRewardPhasesControl;
    State* shown = rewards ? rewards->currentPhaseState() : nullptr;
    if (!shown) return;
    if (dynamic_cast<CelebrationState*>(shown)) {
      rewards->ShowPostLevelInterstitial();
    } else {
      rewards->_OnPhaseComplete();
    }
  }
  int LiveDots() const {
    int n = 0;
    for (eng::Transform* dot : phases->content_stepDot->transform().children()) n += dot->gameObject()->isDestroying() ? 0 : 1;
    return n;
  }
  eng::GameObject* Dot(int index) const {
    std::vector<eng::GameObject*> dots;
    for (eng::Transform* dot : phases->content_stepDot->transform().children()) {
      if (!dot->gameObject()->isDestroying()) dots.push_back(dot->gameObject());
    }
    return dots.at(index);
  }
  bool Mark(int dot, int child) const { return Dot(dot)->transform().GetChild(child)->gameObject()->activeSelf(); }

  eng::Runtime rt;
  std::shared_ptr<WatchedSdk> sdk;
  std::shared_ptr<RecordingSink> sink;
  GameFlow* flow = nullptr;
  GameplayState* play = nullptr;
  PlayPhasesControl* phases = nullptr;
};

// Text of a parameter, empty when missing.
inline std::string Param(const AnalyticsRecord& r, const char* key) {
  const EventValue* v = r.params.Find(key);
  return v ? v->Text() : std::string();
}
