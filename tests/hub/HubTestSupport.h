#pragma once
// The real game scene started at a chosen saved state, headless, with the publisher SDK watched.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "hub/HubState.h"
#include "hub/HubUi.h"
#include "progress/Progress.h"
#include "services/LocalPublisherSdk.h"
#include "services/ServicesSettings.h"
#include "services/ZephAnalyticsManager.h"
#include "services/LocalAnalyticsSink.h"

namespace hubtest {

// The local SDK; whether a rewarded video is ready is the test's choice.
class WatchedSdk : public LocalPublisherSdk {
 public:
  bool videoReady = true;
  bool IsAdReady(std::string_view placement) override {
    return videoReady && LocalPublisherSdk::IsAdReady(placement);
  }
};

class HubTest : public ::testing::Test {
 protected:
  HubTest() : rt(Settings()) {
    sdk = std::make_shared<WatchedSdk>();
    PublisherSdk::Install(sdk);
    eng::UiSystem::Install(rt);
  }
  ~HubTest() override { PublisherSdk::Install(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  Progress& progress() { return Progress::Instance(); }
  // Layered-nail customers come only while their remote switch is on.
  static void LayeredNailsOn() { ServicesSettings::Current().remoteConfig["layered_nails"] = "1"; }

  // Loads the game on the saved state set up so far; returns once the first screen is entered.
  void Start() {
    InstallGameContent(rt);
    StartGame(rt);
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);  // the first screen is entered on the scene's first frame
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    flow = root->GetComponent<GameFlow>();
    hub = root->GetComponent<HubState>();
    ui = rt.scenes().active()->FindIncludingInactive("HubScreen")->GetComponent<HubUi>();
  }
  bool HubCurrent() const { return dynamic_cast<HubState*>(flow->CurrentState()) != nullptr; }
  eng::GameObject* Find(const std::string& name) { return rt.scenes().active()->FindIncludingInactive(name); }
  bool Shown(const std::string& name) {
    eng::GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  // Clicks a button by name, or by "Parent/Child" path.
  void Click(const std::string& name) {
    eng::GameObject* o = nullptr;
    if (auto slash = name.find('/'); slash != std::string::npos) {
      eng::GameObject* parent = Find(name.substr(0, slash));
      eng::Transform* child = parent ? parent->transform().Find(name.substr(slash + 1)) : nullptr;
      o = child ? child->gameObject() : nullptr;
    } else {
      o = Find(name);
    }
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->activeInHierarchy()) << name;
    o->GetComponent<eng::Button>()->Press();
    rt.RunFrames(2);
  }
  // Log entries that are exactly this line.
  int Lines(const std::string& line) {
    int n = 0;
    for (const eng::LogEntry& e : rt.memoryLog().Entries()) n += e.message == line ? 1 : 0;
    return n;
  }

  eng::Runtime rt;
  std::shared_ptr<WatchedSdk> sdk;
  GameFlow* flow = nullptr;
  HubState* hub = nullptr;
  HubUi* ui = nullptr;
};

}  // namespace hubtest
