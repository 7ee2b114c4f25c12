// Dabs and strokes in uv space, coverage, reset and undo on a bare canvas.
#include <gtest/gtest.h>

#include "engine/painting/BrushTip.h"
#include "engine/painting/PaintCanvas.h"

namespace {

using eng::Brush;
using eng::Color;
using eng::PaintCanvas;
using eng::Texture;

std::shared_ptr<Texture> Clear(int size) { return std::make_shared<Texture>(size, size, Color(0, 0, 0, 0)); }

Brush UvBrush(float radius, float hardness = 1000000.0f) {
  Brush b;
  b.space = eng::BrushSpace::Uv;
  b.blendMode = eng::BlendMode::AlphaBlend;
  b.color = {1, 0, 0, 1};
  b.radius = radius;
  b.hardness = hardness;
  return b;
}

float A(const Texture& t, int x, int y) { return t.GetPixel(x, y).a; }

TEST(PaintCanvas, DabLandsOnItsUvAndNowhereElse) {
  PaintCanvas canvas(Clear(64));
  canvas.DabUv({0.25f, 0.75f}, UvBrush(0.1f));
  const Texture& t = *canvas.texture();
  // uv (0.25, 0.75) is texel (16, 48); the radius is 6.4 texels. Row 0 is the bottom (v = 0).
  EXPECT_GT(A(t, 16, 48), 0.99f);
  EXPECT_GT(A(t, 16 + 5, 48), 0.99f);
  EXPECT_GT(A(t, 16, 48 - 5), 0.99f);
  EXPECT_EQ(A(t, 16 + 8, 48), 0.0f);
  EXPECT_EQ(A(t, 16, 48 - 8), 0.0f);
  EXPECT_EQ(A(t, 16, 16), 0.0f);  // the mirrored v stays clean
  EXPECT_FLOAT_EQ(t.GetPixel(16, 48).r, 1.0f);
}

TEST(PaintCanvas, SoftBrushFadesTowardItsRim) {
  PaintCanvas canvas(Clear(128));
  canvas.DabUv({0.5f, 0.5f}, UvBrush(0.25f, 1.0f));  // a cone
  const Texture& t = *canvas.texture();
  const float centre = A(t, 64, 64), half = A(t, 64 + 16, 64), rim = A(t, 64 + 30, 64);
  EXPECT_GT(centre, 0.97f);
  EXPECT_NEAR(half, 0.5f, 0.05f);
  EXPECT_LT(rim, 0.1f);
}

TEST(PaintCanvas, DabAtTheEdgeIsClippedNotWrapped) {
  PaintCanvas canvas(Clear(32));
  canvas.DabUv({0.0f, 0.0f}, UvBrush(0.2f));
  const Texture& t = *canvas.texture();
  EXPECT_GT(A(t, 0, 0), 0.99f);
  EXPECT_EQ(A(t, 31, 31), 0.0f);
  EXPECT_EQ(A(t, 31, 0), 0.0f);
  canvas.DabUv({5.0f, -3.0f}, UvBrush(0.2f));  // far off the texture: nothing, no crash
  EXPECT_EQ(A(t, 31, 0), 0.0f);
}

TEST(PaintCanvas, TipPictureShapesTheDab) {
  // A tip that is solid on its left half only.
  auto tip = std::make_shared<Texture>(8, 8, Color(1, 1, 1, 0));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 4; ++x) tip->SetPixel(x, y, {1, 1, 1, 1});
  }
  Brush b = UvBrush(0.25f);
  b.tip = tip;
  PaintCanvas canvas(Clear(64));
  canvas.DabUv({0.5f, 0.5f}, b);
  EXPECT_GT(A(*canvas.texture(), 32 - 10, 32), 0.99f);
  EXPECT_EQ(A(*canvas.texture(), 32 + 10, 32), 0.0f);
  // Turned half round, the solid half is on the right.
  b.tipAngle = 180.0f;
  PaintCanvas turned(Clear(64));
  turned.DabUv({0.5f, 0.5f}, b);
  EXPECT_EQ(A(*turned.texture(), 32 - 10, 32), 0.0f);
  EXPECT_GT(A(*turned.texture(), 32 + 10, 32), 0.99f);
}

TEST(PaintCanvas, SoftRoundTipFallsOff) {
  auto tip = eng::BrushTip::SoftRound(32, 1.0f);
  EXPECT_GT(tip->GetPixel(16, 16).a, 0.9f);
  EXPECT_LT(tip->GetPixel(0, 16).a, 0.1f);
  EXPECT_EQ(tip->GetPixel(0, 0).a, 0.0f);
}

TEST(PaintCanvas, FastStrokeLeavesNoGaps) {
  // One piece from one side to the other, as a finger jumping in a single frame.
  PaintCanvas canvas(Clear(128));
  Brush b = UvBrush(0.02f);
  eng::StrokeSpacer spacer;
  spacer.Begin();
  const int dabs = canvas.StrokeUv({0.05f, 0.5f}, {0.95f, 0.5f}, b, spacer);
  EXPECT_GE(dabs, static_cast<int>(0.9f / b.StepLength()));
  const Texture& t = *canvas.texture();
  for (int x = 7; x <= 121; ++x) EXPECT_GT(A(t, x, 64), 0.99f) << "gap at x " << x;
}

TEST(PaintCanvas, StrokeFedInPiecesSpacesDabsEvenly) {
  Brush b = UvBrush(0.04f);
  b.spacing = 0.5f;  // a dab every 0.02 uv
  PaintCanvas whole(Clear(64)), pieces(Clear(64));
  eng::StrokeSpacer a, c;
  a.Begin();
  c.Begin();
  const int once = whole.StrokeUv({0.1f, 0.5f}, {0.9f, 0.5f}, b, a);
  int fed = 0;
  glm::vec2 last{0.1f, 0.5f};
  for (int i = 1; i <= 37; ++i) {  // uneven little pieces, some far shorter than a step
    const glm::vec2 next{0.1f + 0.8f * static_cast<float>(i) / 37.0f, 0.5f};
    fed += pieces.StrokeUv(last, next, b, c);
    last = next;
  }
  EXPECT_EQ(once, 41);  // 0.8 / 0.02 steps, plus the first dab
  EXPECT_NEAR(fed, once, 1);
}

TEST(PaintCanvas, LineCoversBothEnds) {
  PaintCanvas canvas(Clear(64));
  Brush b = UvBrush(0.02f);
  b.spacing = 3.0f;  // sparse on purpose: the end must still be painted
  canvas.LineUv({0.1f, 0.1f}, {0.8f, 0.1f}, b);
  EXPECT_GT(A(*canvas.texture(), static_cast<int>(0.8f * 64), static_cast<int>(0.1f * 64)), 0.9f);
}

TEST(PaintCanvas, BlurSmoothsAHardEdge) {
  auto tex = Clear(32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, {1, 1, 1, 1});
  }
  PaintCanvas canvas(tex);
  Brush b = UvBrush(0.5f);
  b.blendMode = eng::BlendMode::Blur;
  b.blurKernel = 2;
  canvas.DabUv({0.5f, 0.5f}, b);
  // Across the edge the step becomes a ramp; far from it nothing changes.
  EXPECT_LT(A(*tex, 15, 16), 0.9f);
  EXPECT_GT(A(*tex, 16, 16), 0.1f);
  EXPECT_GT(A(*tex, 15, 16), A(*tex, 16, 16));
  EXPECT_FLOAT_EQ(A(*tex, 5, 16), 1.0f);
  EXPECT_FLOAT_EQ(A(*tex, 26, 16), 0.0f);
}

TEST(PaintCanvasCoverage, CountsThePaintedFraction) {
  auto tex = Clear(100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 30; ++x) tex->SetPixel(x, y, {1, 0, 0, 1});
  }
  PaintCanvas canvas(tex);
  eng::CoverageQuery q;
  EXPECT_NEAR(canvas.Coverage(q), 0.30f, 1e-6f);
  q.region = {0.0f, 0.0f, 0.5f, 1.0f};  // the left half: 30 of 50 columns
  EXPECT_NEAR(canvas.Coverage(q), 0.60f, 1e-6f);
  q.region = {0.0f, 0.0f, 1.0f, 1.0f};
  q.channel = eng::CoverageChannel::G;
  EXPECT_EQ(canvas.Coverage(q), 0.0f);
  q.channel = eng::CoverageChannel::A;
  q.below = true;
  EXPECT_NEAR(canvas.Coverage(q), 0.70f, 1e-6f);
  q.below = false;
  q.stride = 10;  // columns 0, 10, 20 of 0..90
  EXPECT_NEAR(canvas.Coverage(q), 0.30f, 1e-6f);
  // A mask of another size: only its top half counts, where nothing is painted at x >= 30...
  auto mask = std::make_shared<Texture>(10, 10, Color(1, 1, 1, 0));
  for (int y = 5; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) mask->SetPixel(x, y, {1, 1, 1, 1});
  }
  q.stride = 1;
  q.mask = mask;
  EXPECT_NEAR(canvas.Coverage(q), 0.30f, 1e-6f);
  // ...and an empty mask counts nothing rather than dividing by zero.
  q.mask = std::make_shared<Texture>(4, 4, Color(0, 0, 0, 0));
  EXPECT_EQ(canvas.Coverage(q), 0.0f);
}

TEST(PaintCanvasCoverage, TrackedCountFollowsPaintAndErase) {
  PaintCanvas canvas(Clear(96));
  eng::CoverageQuery q;
  q.threshold = 0.5f;
  canvas.TrackCoverage(q);
  EXPECT_EQ(canvas.trackedCoverage().painted(), 0);
  Brush paint = UvBrush(0.1f, 3.0f);
  Brush erase = paint;
  erase.blendMode = eng::BlendMode::Erase;
  const glm::vec2 spots[] = {{0.2f, 0.2f}, {0.25f, 0.22f}, {0.7f, 0.6f}, {0.95f, 0.95f}, {0.5f, 0.1f}};
  for (glm::vec2 s : spots) canvas.DabUv(s, paint);
  canvas.DabUv({0.22f, 0.21f}, erase);
  const float measured = canvas.Coverage(q);
  EXPECT_GT(measured, 0.05f);
  EXPECT_FLOAT_EQ(canvas.trackedCoverage().fraction(), measured);
  canvas.ResetToOriginal();
  EXPECT_EQ(canvas.trackedCoverage().painted(), 0);
}

TEST(PaintCanvas, ResetRestoresTheOriginal) {
  auto tex = std::make_shared<Texture>(16, 16, Color(0, 0.5f, 0, 1));
  PaintCanvas canvas(tex);
  canvas.KeepOriginal();
  const auto before = tex->pixels();
  canvas.DabUv({0.5f, 0.5f}, UvBrush(0.3f));
  ASSERT_NE(tex->pixels(), before);
  canvas.ResetToOriginal();
  EXPECT_EQ(tex->pixels(), before);
  EXPECT_TRUE(canvas.dirty());  // the renderer must hear of the reset
}

TEST(PaintCanvas, ResetWithoutOriginalClearsToTheFallback) {
  PaintCanvas canvas(Clear(8));
  canvas.DabUv({0.5f, 0.5f}, UvBrush(0.5f));
  canvas.ResetToOriginal({1, 1, 1, 1});
  EXPECT_EQ(canvas.texture()->GetPixel(4, 4), Color(1, 1, 1, 1));
}

TEST(PaintCanvas, UndoStepsBackThroughSavedPoints) {
  PaintCanvas canvas(Clear(16));
  EXPECT_FALSE(canvas.Undo());  // nothing saved, and undo is off
  canvas.SetUndoLimit(2);
  const auto clean = canvas.texture()->pixels();
  canvas.SaveUndoPoint();
  canvas.DabUv({0.25f, 0.25f}, UvBrush(0.1f));
  const auto one = canvas.texture()->pixels();
  canvas.SaveUndoPoint();
  canvas.DabUv({0.75f, 0.75f}, UvBrush(0.1f));
  canvas.SaveUndoPoint();  // the third drops the oldest
  EXPECT_EQ(canvas.undoCount(), 2);
  canvas.DabUv({0.5f, 0.5f}, UvBrush(0.1f));
  EXPECT_TRUE(canvas.Undo());
  EXPECT_TRUE(canvas.Undo());
  EXPECT_EQ(canvas.texture()->pixels(), one);
  EXPECT_FALSE(canvas.Undo());
  EXPECT_NE(canvas.texture()->pixels(), clean);
}

TEST(PaintCanvas, FlushMarksTheTextureOnceForManyDabs) {
  PaintCanvas canvas(Clear(32));
  const auto v0 = canvas.texture()->version();
  for (int i = 0; i < 50; ++i) canvas.DabUv({0.02f * i, 0.5f}, UvBrush(0.05f));
  EXPECT_EQ(canvas.texture()->version(), v0);
  EXPECT_TRUE(canvas.Flush());
  EXPECT_EQ(canvas.texture()->version(), v0 + 1);
  EXPECT_FALSE(canvas.Flush());
  EXPECT_EQ(canvas.texture()->version(), v0 + 1);
}

}  // namespace

// An armed undo point is taken at the first dab of the stroke, so a press that never lands on
// the texture leaves nothing behind and each undo takes back exactly one stroke that painted.
TEST(PaintCanvas, ArmedUndoPointIsTakenAtTheStrokesFirstDab) {
  PaintCanvas canvas(Clear(16));
  canvas.SetUndoLimit(4);
  const auto clean = canvas.texture()->pixels();
  canvas.ArmUndoPoint();
  canvas.DabUv({0.25f, 0.25f}, UvBrush(0.1f));
  canvas.DabUv({0.3f, 0.3f}, UvBrush(0.1f));  // the same stroke: no second point
  const auto afterFirst = canvas.texture()->pixels();
  canvas.ArmUndoPoint();  // a press that missed the nail...
  canvas.ArmUndoPoint();  // ...and the next press, which lands
  canvas.DabUv({0.75f, 0.75f}, UvBrush(0.1f));
  EXPECT_EQ(canvas.undoCount(), 2);
  EXPECT_TRUE(canvas.Undo());
  EXPECT_EQ(canvas.texture()->pixels(), afterFirst);
  EXPECT_TRUE(canvas.Undo());
  EXPECT_EQ(canvas.texture()->pixels(), clean);
  EXPECT_FALSE(canvas.Undo());  // never before the first stroke
  EXPECT_EQ(canvas.texture()->pixels(), clean);
}

TEST(PaintCanvas, ArmingDoesNothingWhileUndoIsOff) {
  PaintCanvas canvas(Clear(16));
  canvas.ArmUndoPoint();
  EXPECT_FALSE(canvas.undoArmed());
  canvas.DabUv({0.5f, 0.5f}, UvBrush(0.1f));
  EXPECT_EQ(canvas.undoCount(), 0);
}
