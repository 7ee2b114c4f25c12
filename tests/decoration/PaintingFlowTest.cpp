// Polish painting on the real scene, played by the bot through touches on the screen: free painting
// from the decoration screen's button, and a master class handed over by the decoration screen.
#include <gtest/gtest.h>

#include "bot/PaintingBot.h"
#include "bot/ScreenReader.h"
#include "decoration/GradientToMaterialSampler.h"
#include "decoration/PaintableController.h"
#include "engine/painting/PaintableTexture.h"
#include "tests/level/LevelFixture.h"

namespace {

class PaintingFlowTest : public LevelTest {
 protected:
  void ReachDecoration(const Progression& at) {
    StartAt(at);
    EnterLevel();
    while (!InPhase<PolishingState>()) phases->_OnPhaseFinished();
    recorder = rt.scene().CreateObject("Recorder");
    PaintableController::StepFinished.Add(recorder, [this] { ++finished; });
    PaintableController::RequestBluringStart.Add(recorder, [this] { paintedAtBlurStart = PaintedTexels(); });
    PaintableController::RequestRevealFinish.Add(recorder, [this] {
      if (auto* sampler = Nail()->GetComponent<GradientToMaterialSampler>()) revealAtEnd = sampler->reveal;
    });
    // The decoration screen offers its choices, or on a master class hands over at once.
    ASSERT_TRUE(rt.RunUntil([&] {
      return bot::FindShown(rt, "DecorationPanel") != nullptr || bot::FindShown(rt, "PaintableController") != nullptr;
    }, 3.0f));
    rt.RunSeconds(0.5f);
  }
  // The painting bot plays until the step ends (or 120 s of game time).
  bool PlayPainting() {
    bot::PaintingBot painter;
    bool begun = false;
    return rt.RunUntil([&] {
      if (bot::FindShown(rt, painter.panel())) {
        if (!begun) painter.Begin(rt);
        begun = true;
        painter.Play(rt, false);
      }
      return finished > 0;
    }, 120.0f);
  }
  eng::GameObject* Nail() { return rt.scene().FindIncludingInactive("PaintableNail"); }
  int PaintedTexels() {
    eng::GameObject* nail = Nail();
    if (!nail) return 0;
    const auto tex = nail->GetComponent<eng::PaintableTexture>()->texture();
    int n = 0;
    for (int y = 0; y < tex->height(); ++y)
      for (int x = 0; x < tex->width(); ++x) n += tex->GetPixel(x, y).a > 0.5f ? 1 : 0;
    return n;
  }

  eng::GameObject* recorder = nullptr;
  int finished = 0;
  int paintedAtBlurStart = 0;
  float revealAtEnd = -1.0f;
};

TEST_F(PaintingFlowTest, FreePaintingFromTheDecorationScreenEndsThePhase) {
  ReachDecoration({5, 0});
  auto at = bot::ButtonTouchPoint(rt, "btn_freePainting");
  ASSERT_TRUE(at.has_value());
  rt.input().synthetic().Tap(*at);
  ASSERT_TRUE(PlayPainting());
  EXPECT_EQ(finished, 1);
  EXPECT_GT(paintedAtBlurStart, 200);  // strokes landed on the nail
  EXPECT_EQ(Progress::Instance().SelectedLevelInPolishing(), 4);
  ASSERT_TRUE(rt.RunUntil([&] { return !InPhase<PolishingState>(); }, 3.0f));
}

TEST_F(PaintingFlowTest, MasterClassPaintsThreeStripesAndRevealsTheGradient) {
  ReachDecoration({5, 0, true, true});
  ASSERT_TRUE(PlayPainting());
  EXPECT_EQ(finished, 1);
  EXPECT_GT(revealAtEnd, 0.85f);  // the gradient shows over (nearly) the whole nail
  ASSERT_TRUE(rt.RunUntil([&] { return !InPhase<PolishingState>(); }, 3.0f));
  // The stripe markers go with the master class: the next level's free painting does not show them.
  EXPECT_EQ(bot::FindShown(rt, "ColorSteps"), nullptr);
}

}  // namespace
