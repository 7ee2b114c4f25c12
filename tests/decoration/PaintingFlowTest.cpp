// Polish painting on the real scene, played by the bot through touches on the screen: free painting
// from the decoration screen's button, and a master class handed over by the decoration screen.
#include <gtest/gtest.h>

#include "bot/PaintingBot.h"
#include "bot/ScreenReader.h"
#include "decoration/GradientToMaterialSampler.h"
#include "decoration/LayeredNailPaintableTool.h"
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

  std::shared_ptr<eng::Texture> PaintCopy() {
    eng::GameObject* nail = Nail();
    return nail ? std::make_shared<eng::Texture>(*nail->GetComponent<eng::PaintableTexture>()->texture()) : nullptr;
  }
  std::shared_ptr<eng::Texture> NailMask() {
    eng::GameObject* nail = Nail();
    return nail ? nail->GetComponent<eng::PaintableTexture>()->IslandMask() : nullptr;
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

namespace {

// Rows of the paint texture run from the cuticle (row 0) to the tip; a band of columns is
// followed from the cuticle up to the last row the nail covers.
struct Band {
  int from = 0, to = -1;
};

int TipRow(const eng::Texture& mask, Band band) {
  int top = -1;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = band.from; x <= band.to; ++x)
      if (mask.GetPixel(x, y).a > 0.5f) top = y;
  return top;
}

bool Near(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) < 0.12f && std::abs(a.g - b.g) < 0.12f && std::abs(a.b - b.b) < 0.12f;
}

// The last row whose texels in the band carry `colour`.
int LastRowIn(const eng::Texture& paint, Band band, eng::Color colour) {
  int top = -1;
  for (int y = 0; y < paint.height(); ++y)
    for (int x = band.from; x <= band.to; ++x) {
      const eng::Color c = paint.GetPixel(x, y);
      if (c.a > 0.5f && Near(c, colour)) top = y;
    }
  return top;
}

// The columns a stripe changed, as a narrow band round their middle.
Band ChangedBand(const eng::Texture& before, const eng::Texture& after) {
  int lo = after.width(), hi = -1;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const eng::Color a = before.GetPixel(x, y), b = after.GetPixel(x, y);
      if (std::abs(a.a - b.a) > 0.3f || !Near(a, b)) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  if (hi < lo) return {};
  const int mid = (lo + hi) / 2;
  return {mid - 2, mid + 2};
}

TEST_F(PaintingFlowTest, MasterClassNailIsBareUntilAColourIsPickedAndEachStripeRunsToTheTip) {
  ReachDecoration({5, 0, true, true});
  // The colour list is up and nothing is picked: the tools wait, the nail carries no paint.
  rt.RunSeconds(1.5f);
  ASSERT_NE(bot::FindShown(rt, "ColorCanvas"), nullptr);
  EXPECT_EQ(PaintedTexels(), 0);

  std::vector<eng::Color> picked;
  std::vector<std::shared_ptr<eng::Texture>> afterStripe{PaintCopy()};
  PaintableController::RequestPickColor.Add(recorder, [&](eng::Color c) { picked.push_back(c); });
  LayeredNailPaintableTool::RequestShowColorCanvas.Add(recorder, [&] { afterStripe.push_back(PaintCopy()); });
  ASSERT_TRUE(PlayPainting());
  ASSERT_EQ(picked.size(), 3u);
  ASSERT_EQ(afterStripe.size(), 4u);
  const auto mask = NailMask();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("stripe " + std::to_string(k + 1));
    const Band band = ChangedBand(*afterStripe[k], *afterStripe[k + 1]);
    ASSERT_LE(band.from, band.to);
    const int tip = TipRow(*mask, band);
    ASSERT_GT(tip, 0);
    EXPECT_GE(LastRowIn(*afterStripe[k + 1], band, picked[k]), tip - 2) << "the nail ends at row " << tip;
  }
}

TEST_F(PaintingFlowTest, TheBlurBrushBlendsTheColoursUpToTheTip) {
  ReachDecoration({5, 0});
  auto at = bot::ButtonTouchPoint(rt, "btn_freePainting");
  ASSERT_TRUE(at.has_value());
  // When the blur pass begins the nail is laid in fine red and blue bands along its length, so
  // wherever the brush passes the two blend to purple.
  const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  PaintableController::RequestBluringStart.Add(recorder, [&] {
    auto& canvas = Nail()->GetComponent<eng::PaintableTexture>()->canvas();
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) canvas.texture()->SetPixel(x, y, (y / 2) % 2 == 0 ? red : blue);
    canvas.MarkAllDirty();
  });
  std::shared_ptr<eng::Texture> blurred;
  PaintableController::RequestBluringFinish.Add(recorder, [&] { blurred = PaintCopy(); });
  rt.input().synthetic().Tap(*at);
  ASSERT_TRUE(PlayPainting());
  ASSERT_TRUE(blurred);
  const auto mask = NailMask();
  const int mid = blurred->width() / 2;
  const Band centre{mid - 2, mid + 2};
  const int tip = TipRow(*mask, centre);
  ASSERT_GT(tip, 0);
  // The last rows under the brush's path: blended, no longer pure bands.
  int lastBlended = -1;
  for (int y = 0; y <= tip; ++y) {
    const eng::Color c = blurred->GetPixel(mid, y);
    if (c.r > 0.2f && c.b > 0.2f) lastBlended = y;
  }
  EXPECT_GE(lastBlended, tip - 2) << "the nail ends at row " << tip;
}

}  // namespace
