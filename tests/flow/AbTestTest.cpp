// The variant switches and the cancellation of a layered-nail level left pending.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "services/AbTest.h"
#include "services/ServicesSettings.h"
#include "tests/TestNames.h"

namespace {

// Checks how AbTest settles its switches as the component is added, and what that does to the
// pending-level flags kept in Progress. The flags and the remote value are set before
// AddComponent, because the expectations follow it with no frame run in between. The first test
// covers the defaults and the single instance; the table after it covers the values of the remote
// switch.
TEST(AbTest, WithoutTheRemoteSwitchAPendingLayeredNailLevelIsCancelledWithItsVipFlags) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  Progress& p = Progress::Instance();
  p.SetIS_LayeredNails_LEVEL(true);
  p.SetIS_VIP_LEVEL(true);
  p.SetIS_VIP_SPAWNED(true);
  p.SetIS_VIP_PROGRESS(true);
  auto* ab = rt.scene().CreateObject("AbTest")->AddComponent<AbTest>();
  EXPECT_EQ(AbTest::inst(), ab);
  EXPECT_TRUE(ab->freepainting);
  EXPECT_FALSE(ab->spinWheel);
  EXPECT_FALSE(ab->layerNail);
  EXPECT_TRUE(ab->glow_tab);
  EXPECT_FALSE(p.IS_LayeredNails_LEVEL());
  EXPECT_FALSE(p.IS_VIP_LEVEL());
  EXPECT_FALSE(p.IS_VIP_SPAWNED());
  EXPECT_FALSE(p.IS_VIP_PROGRESS());
  // Saved at once: a fresh read of the store agrees.
  EXPECT_EQ(rt.prefs().GetString("progress").find("\"isLayeredNailsLevel\":true"), std::string::npos);

  // A later component must not take over the instance, so inst() still gives the first one.
  auto* second = rt.scene().CreateObject("AbTest2")->AddComponent<AbTest>();
  (void)second;
  EXPECT_EQ(AbTest::inst(), ab);
}

}  // namespace

namespace {

struct RemoteCase {
  const char* value;  // "layered_nails" in the remote configuration; null: absent
  bool layerNail;
};

class AbTestRemoteTest : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(AbTestRemoteTest, OnlyTheInteger1SwitchesLayeredNailsOnAndThenAPendingLevelStays) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  // A null value writes no key at all, which is how the "Absent" row differs from a row with text.
  if (GetParam().value) ServicesSettings::Current().remoteConfig["layered_nails"] = GetParam().value;
  Progress::Instance().SetIS_LayeredNails_LEVEL(true);
  auto* ab = rt.scene().CreateObject("AbTest")->AddComponent<AbTest>();
  // One column drives three checks. For "1" the switch is on, the pending level stays and the log
  // line appears; for "1.0" or "yes" none of the three may hold.
  EXPECT_EQ(ab->layerNail, GetParam().layerNail);
  EXPECT_EQ(Progress::Instance().IS_LayeredNails_LEVEL(), GetParam().layerNail);
  EXPECT_EQ(rt.memoryLog().Contains("layerNail is on"), GetParam().layerNail);
}

INSTANTIATE_TEST_SUITE_P(Table, AbTestRemoteTest,
                         ::testing::Values(RemoteCase{nullptr, false}, RemoteCase{"0", false}, RemoteCase{"1", true},
                                           RemoteCase{"2", false}, RemoteCase{"yes", false},
                                           RemoteCase{"1.0", false}),
                         [](const auto& info) {
                           return info.param.value ? TestCaseName(std::string("Value_") + info.param.value) : "Absent";
                         });

}  // namespace
