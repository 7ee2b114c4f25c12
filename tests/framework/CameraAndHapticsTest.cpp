// Camera views switched by the camera manager, and haptics that follow the player's setting.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Haptics.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "framework/CameraManager.h"
#include "framework/HapticsManager.h"
#include "progress/Progress.h"

namespace {

// Checks which camera views CameraManager leaves active after each call, and which impacts
// HapticsManager lets through to the device. The view test is driven by a table: a row gives the
// views that are on at first, the call to make and the views that must be on afterwards. A
// separate test covers the blend time and the milestone stored by the hub views. Progress is the
// shared input, supplying the layered-nail flag, the current level and the haptics setting, so it
// is set before the call that depends on it.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

struct CameraCase {
  const char* name;
  // Views not listed here start switched off.
  std::set<std::string> startOn;
  std::function<void(CameraManager&)> op;
  // The complete set expected after the call, so a view that should have been switched off must be
  // missing from it.
  std::set<std::string> endOn;
  // Last and with a default, so only the row that needs a layered-nail level has to give it.
  bool layered = false;
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in place of
// the bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraManagerTest : public ::testing::TestWithParam<CameraCase> {};

// The views that DeactivateAllCameras is expected to switch off. cam5_1 and the two character
// views are left out, as the table has rows in which they stay on.
const std::set<std::string> kAllWork = {"cam1", "cam2", "cam3", "cam4", "cam5", "cam6", "camPainting", "camMarblePainting"};

TEST_P(CameraManagerTest, SwitchesTheViewsOfTheTable) {
  eng::Runtime rt(Quiet());
  Progress::Instance().SetIS_LayeredNails_LEVEL(GetParam().layered);
  auto* cm = rt.scene().CreateObject("Cameras")->AddComponent<CameraManager>();
  std::map<std::string, eng::Ref<eng::GameObject>*> slots = {
      {"cam1", &cm->cam1}, {"cam2", &cm->cam2}, {"cam3", &cm->cam3}, {"cam4", &cm->cam4},
      {"cam5", &cm->cam5}, {"cam5_1", &cm->cam5_1}, {"cam6", &cm->cam6}, {"camPainting", &cm->camPainting},
      {"camMarblePainting", &cm->camMarblePainting}, {"character_cam1", &cm->character_cam1},
      {"character_cam2", &cm->character_cam2}};
  for (auto& [name, slot] : slots) {
    *slot = rt.scene().CreateObject(name);
    (*slot)->SetActive(GetParam().startOn.count(name) > 0);
  }
  GetParam().op(*cm);
  std::set<std::string> on;
  for (auto& [name, slot] : slots) {
    if ((*slot)->activeSelf()) on.insert(name);
  }
  EXPECT_EQ(on, GetParam().endOn);
}

// The base set is taken by value, so adding to it leaves kAllWork unchanged for the other rows.
std::set<std::string> With(std::set<std::string> base, std::initializer_list<const char*> more) {
  for (auto* m : more) base.insert(m);
  return base;
}

// Rows that start with extra views show what a call must leave alone: OnBluringStarted begins with
// the work views and cam5_1, and must end with cam3 and cam5_1. OnPaintingStarted appears twice
// from the same start, ending in camPainting on a normal level and in cam3 on a layered one. The
// two ChangesNothing rows pin the steps that must not switch views: the start of Dipping and the
// end of Pouring.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraManagerTest,
    ::testing::Values(
        CameraCase{"FilingCamera1", {"cam1", "character_cam1"}, [](CameraManager& c) { c.FilingCamera1(); }, {"cam3", "character_cam1"}},
        CameraCase{"FilingCamera2", {"cam3"}, [](CameraManager& c) { c.FilingCamera2(); }, {"cam4"}},
        CameraCase{"EndFiling", {"cam4"}, [](CameraManager& c) { c.EndFiling(); }, {"cam3"}},
        CameraCase{"EndStencilPattern", {"cam3"}, [](CameraManager& c) { c.EndStencilPattern(); }, {"cam1"}},
        CameraCase{"EndStencilColor", {"cam3"}, [](CameraManager& c) { c.EndStencilColor(); }, {"cam5"}},
        CameraCase{"CelebrationScreen", {"cam5"}, [](CameraManager& c) { c.CelebrationScreen(); }, {"cam5_1"}},
        CameraCase{"EndCelebrationCam", {"cam5_1"}, [](CameraManager& c) { c.EndCelebrationCam(); }, {"cam6"}},
        CameraCase{"EndScoringCam", {"cam6"}, [](CameraManager& c) { c.EndScoringCam(); }, {"cam1"}},
        CameraCase{"CharacterSittingCam", {"character_cam1"}, [](CameraManager& c) { c.CharacterSittingCam(); }, {"character_cam2"}},
        CameraCase{"CharacterStandingCam", {"character_cam2"}, [](CameraManager& c) { c.CharacterStandingCam(); }, {"character_cam1"}},
        CameraCase{"OnBluringStarted", With(kAllWork, {"cam5_1"}), [](CameraManager& c) { c.OnBluringStarted(); }, {"cam3", "cam5_1"}},
        CameraCase{"OnPaintingStarted", kAllWork, [](CameraManager& c) { c.OnPaintingStarted(); }, {"camPainting"}},
        CameraCase{"OnPaintingStartedLayered", kAllWork, [](CameraManager& c) { c.OnPaintingStarted(); }, {"cam3"}, true},
        CameraCase{"PouringStarted", {"cam3"}, [](CameraManager& c) { c.OnStepStarted(MarblePaintingSubState::Pouring); }, {"camMarblePainting"}},
        CameraCase{"DippingStartedChangesNothing", {"cam3"}, [](CameraManager& c) { c.OnStepStarted(MarblePaintingSubState::Dipping); }, {"cam3"}},
        CameraCase{"DippingFinished", {"camMarblePainting"}, [](CameraManager& c) { c.OnStepFinished(MarblePaintingSubState::Dipping); }, {"cam3"}},
        CameraCase{"PouringFinishedChangesNothing", {"camMarblePainting"}, [](CameraManager& c) { c.OnStepFinished(MarblePaintingSubState::Pouring); }, {"camMarblePainting"}},
        CameraCase{"DeactivateAllCameras", With(kAllWork, {"character_cam1"}), [](CameraManager& c) { c.DeactivateAllCameras(); }, {"character_cam1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraManager, HubViewsSetTheBlendTimeAndRememberTheMilestone) {
  eng::Runtime rt(Quiet());
  auto* cm = rt.scene().CreateObject("Cameras")->AddComponent<CameraManager>();
  cm->mainCamera = rt.scene().CreateObject("Main Camera");
  auto* brain = cm->mainCamera->AddComponent<eng::CameraBrain>();
  // Starts at zero, so the 1.0 expected later can only have been set by the camera call.
  brain->defaultBlendTime = 0.0f;
  rt.Frame(1.0f / 60);
  EXPECT_EQ(cm->LastMileStone, 1);
  Progress::Instance().SetCurrentLevel(11);  // milestone 4
  cm->CharacterSittingCam();
  EXPECT_FLOAT_EQ(brain->defaultBlendTime, 1.0f);
  // The sitting view changes the blend time but leaves the stored milestone at 1; the standing
  // view then moves it to 4. Swapping the two calls would make this check fail.
  EXPECT_EQ(cm->LastMileStone, 1);
  cm->CharacterStandingCam();
  EXPECT_EQ(cm->LastMileStone, 4);
  EXPECT_TRUE(rt.memoryLog().Contains("Setting LastMileStone 1"));
  EXPECT_TRUE(rt.memoryLog().Contains("Setting CurrentMilestone 4"));
}

TEST(HapticsManager, ImpactsFireOnlyWhileTheSettingIsOn) {
  eng::Runtime rt(Quiet());
  // The test keeps its own reference, so the recorded impacts can still be read after the device
  // is uninstalled.
  auto device = std::make_shared<eng::RecordingHaptics>();
  eng::Haptics::Install(device);
  rt.scene().CreateObject("HapticsManager")->AddComponent<HapticsManager>();
  HapticsManager* haptics = HapticsManager::Find();
  ASSERT_NE(haptics, nullptr);
  haptics->HeavyImpact();  // a new player has haptics off
  Progress::Instance().SetHapticsStatus(true);
  haptics->LightImpact();
  haptics->HeavyImpact();
  Progress::Instance().SetHapticsStatus(false);
  haptics->MediumImpact();
  Progress::Instance().SetHapticsStatus(true);
  haptics->MediumImpact();
  // Uninstalled before the check, so the recorder does not stay behind for later tests.
  eng::Haptics::Install(nullptr);
  // Five impacts were asked for. The first Heavy and the first Medium came while the setting was
  // off and must be dropped, not kept for later, which leaves Light, Heavy, Medium in that order.
  EXPECT_EQ(device->impacts, (std::vector<eng::HapticStrength>{eng::HapticStrength::Light, eng::HapticStrength::Heavy,
                                                                eng::HapticStrength::Medium}));
}

}  // namespace
