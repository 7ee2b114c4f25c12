// Every name a screen or a step is listed under in its subsystem's names header stands in the
// built scene, where the header says: the content builds with those constants and the player bot
// and the game find by them, so a name the builder no longer makes fails here and not in a bot run.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "decoration/DecorationNames.h"
#include "decoration/PaintingNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "framework/LocalAdOverlayView.h"
#include "hub/HubScreenNames.h"
#include "level/PlayScreenNames.h"
#include "marble/MarbleNames.h"
#include "meta/MetaScreenNames.h"
#include "meta/SalonScreenNames.h"
#include "preparation/PreparationNames.h"
#include "progress/Progress.h"
#include "rewards/RewardScreenNames.h"
#include "services/LocalPublisherSdk.h"

namespace {

// A name as the test looks for it (the salon's track buttons are made from their track's name).
struct Listed {
  std::string name;
  std::string within;
};

struct Subsystem {
  const char* what;
  std::vector<Listed> names;
};

std::vector<Listed> Of(std::span<const SceneName> names) {
  std::vector<Listed> out;
  for (const SceneName& n : names) out.push_back({n.name, n.within ? n.within : ""});
  return out;
}

std::vector<Listed> SalonNames() {
  std::vector<Listed> out = Of(salon_screen::kNames);
  for (const char* track : salon_screen::kTracks) {
    out.push_back({salon_screen::BuyButton(track), salon_screen::kScreen});
    out.push_back({salon_screen::WatchAdButton(track), salon_screen::kScreen});
  }
  return out;
}

std::vector<Subsystem> EverySubsystem() {
  return {
      {"ad player", {{LocalAdOverlayView::kPanelName, ""}}},
      {"salon front", Of(hub_screen::kNames)},
      {"salon upgrades", SalonNames()},
      {"tools screen", Of(tools_screen::kNames)},
      {"settings screen", Of(settings_screen::kNames)},
      {"collection screen", Of(collection_screen::kNames)},
      {"play screen", Of(play_screen::kNames)},
      {"sanding", Of(sanding_step::kNames)},
      {"filing", Of(filing_step::kNames)},
      {"powdering", Of(powdering_step::kNames)},
      {"decoration screen", Of(decoration_choices::kNames)},
      {"decoration set", Of(decoration_set::kNames)},
      {"painting", Of(painting_step::kNames)},
      {"marble", Of(marble_set::kNames)},
      {"reward screens", Of(reward_screens::kNames)},
  };
}

class SceneNames : public ::testing::Test {
 protected:
  SceneNames() : rt(Settings()) {
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
  }
  ~SceneNames() override { PublisherSdk::Install(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // The object of that name anywhere in the game scene or the kept objects, shown or not.
  eng::GameObject* Anywhere(const std::string& name) {
    if (eng::GameObject* o = rt.scenes().active()->FindIncludingInactive(name)) return o;
    return rt.scenes().persistent().FindIncludingInactive(name);
  }
  eng::GameObject* Find(const Listed& n) {
    if (n.within.empty()) return Anywhere(n.name);
    eng::GameObject* parent = Anywhere(n.within);
    eng::Transform* t = parent ? parent->transform().FindDeep(n.name) : nullptr;
    return t ? t->gameObject() : nullptr;
  }

  eng::Runtime rt;
};

TEST_F(SceneNames, EveryListedNameStandsInTheBuiltScene) {
  Progress::Instance().SetCurrentLevel(5);
  InstallGameContent(rt);
  StartGame(rt);
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
  rt.Frame(1.0f / 60);
  for (const Subsystem& s : EverySubsystem()) {
    for (const Listed& n : s.names) {
      EXPECT_NE(Find(n), nullptr) << s.what << ": no \"" << n.name << "\""
                                  << (n.within.empty() ? std::string() : " under \"" + n.within + "\"")
                                  << " in the built scene";
    }
  }
}

}  // namespace
