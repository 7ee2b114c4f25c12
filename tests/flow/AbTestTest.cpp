// The variant switches and the cancellation of a layered-nail level left pending.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "progress/AbTest.h"
#include "progress/Progress.h"

namespace {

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

  auto* second = rt.scene().CreateObject("AbTest2")->AddComponent<AbTest>();
  (void)second;
  EXPECT_EQ(AbTest::inst(), ab);
}

}  // namespace
