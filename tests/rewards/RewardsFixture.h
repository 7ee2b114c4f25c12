#pragma once
// The real game scene, headless, played up to its reward screens.
#include "tests/level/LevelFixture.h"

#include "content/GameContent.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/ProgressUtils.h"
#include "framework/HeaderUi.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/ScoringState.h"
#include "rewards/ScoringUi.h"
#include "rewards/SpinWheelState.h"
#include "rewards/SpinWheelUi.h"
#include "rewards/TipJarState.h"
#include "rewards/TipJarUi.h"

class RewardsTest : public LevelTest {
 public:
  RewardPhasesControl* rewards() const { return play->mRewardPhasesControl; }
  template <class T>
  T* RewardPhase() const {
    return rewards()->gameObject()->GetComponent<T>();
  }
  template <class T>
  bool InReward() const {
    return dynamic_cast<T*>(rewards()->currentPhaseState()) != nullptr;
  }
  ScoringUi* scoring() const { return RewardPhase<ScoringState>()->scoringUi(); }
  TipJarUi* tipJar() const { return RewardPhase<TipJarState>()->mTipJarUi->GetComponent<TipJarUi>(); }
  SpinWheelUi* wheel() const { return RewardPhase<SpinWheelState>()->mSpinWheelUi->GetComponent<SpinWheelUi>(); }

  // Plays the level's phases until the celebration shows.
  void ReachCelebration() {
    EnterLevel();
    ASSERT_TRUE(rt.RunUntil(
        [&] {
          FinishCurrentStep();
          return rewards()->currentPhaseState() != nullptr;
        },
        60.0f));
    ASSERT_TRUE(InReward<CelebrationState>());
  }
  // Next on the celebration, once it shows; then the score runs until its skip button is offered
  // (the first coin flight has landed by then).
  void ReachScoreOffer() {
    ReachCelebration();
    ASSERT_TRUE(rt.RunUntil([&] { return RewardPhase<CelebrationState>()->btn_next->activeInHierarchy(); }, 3.0f));
    Click(RewardPhase<CelebrationState>()->btn_next);
    ASSERT_TRUE(InReward<ScoringState>());
    ASSERT_TRUE(rt.RunUntil([&] { return scoring()->skip_btn->activeInHierarchy(); }, 10.0f));
  }
  // A button pressed as a finger would (its click handlers run).
  static void Click(eng::GameObject* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << button->name();
    button->GetComponent<eng::Button>()->Press();
  }
  // Until the local rewarded video has played to its end and paid.
  void WatchVideo() {
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("AdPlayer") != nullptr; }, 2.0f));
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("AdPlayer") == nullptr; }, 20.0f));
  }
  int Coins() const { return Progress::Instance().Currency(); }
  std::string CounterText() {
    // The celebration hides and shows the coin header.
    auto* header = RewardPhase<CelebrationState>()->coinsObj->GetComponent<HeaderUi>();
    return header && header->mCurrencyText ? header->mCurrencyText->text : std::string("(no counter)");
  }
};
