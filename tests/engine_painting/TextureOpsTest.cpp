// Whole-texture jobs: snapshots, scaled blits with blending, baked patterns, gradients.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/painting/TextureOps.h"

namespace {

using eng::Color;
using eng::Texture;
using eng::TextureOps;

TEST(TextureOps, SnapshotIsIndependentOfLaterPaint) {
  Texture t(4, 4, Color(1, 0, 0, 1));
  auto snap = TextureOps::Copy(t);
  // Painting the source after the copy is what proves independence: a snapshot sharing the pixels
  // would read green here.
  t.SetPixel(1, 1, {0, 1, 0, 1});
  EXPECT_EQ(snap->GetPixel(1, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(snap->width(), 4);
}

TEST(TextureOps, BlitScalesAndBlends) {
  Texture src(2, 2, Color(0, 0, 0, 0));
  src.SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left quarter red, the rest clear
  Texture dst(8, 8, Color(0, 0, 1, 1));
  const auto version = dst.version();
  // Each source texel covers a 4 x 4 block of dst. The checks use opposite corners, away from the
  // border between blocks, where filtering could mix red into the result.
  TextureOps::Blit(src, dst, eng::BlendMode::AlphaBlend, 1.0f);
  // One bump for the whole blit, however many pixels it writes.
  EXPECT_EQ(dst.version(), version + 1);
  EXPECT_NEAR(dst.GetPixel(0, 0).r, 1.0f, 0.01f);
  EXPECT_NEAR(dst.GetPixel(7, 7).b, 1.0f, 0.01f);  // clear source leaves blue
  EXPECT_NEAR(dst.GetPixel(7, 7).r, 0.0f, 0.01f);
  Texture half(8, 8, Color(0, 0, 1, 1));
  // At strength 0.5 even Replace only goes halfway: red is 0 + (1 - 0) * 0.5 = 0.5.
  TextureOps::Blit(Texture(8, 8, Color(1, 0, 0, 1)), half, eng::BlendMode::Replace, 0.5f);
  EXPECT_NEAR(half.GetPixel(3, 3).r, 0.5f, 0.01f);
}

TEST(TextureOps, BlitWithBlurFallsBackAndSaysSo) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  Texture dst(4, 4, Color(0, 0, 0, 0));
  TextureOps::Blit(Texture(4, 4, Color(1, 1, 1, 1)), dst, eng::BlendMode::Blur);
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "Blur is a brush mode"));
  // dst began clear, so full alpha shows that the blit still drew after the warning.
  EXPECT_NEAR(dst.GetPixel(2, 2).a, 1.0f, 0.01f);
}

TEST(TextureOps, BakeSamplesAtTexelCentres) {
  Texture t(4, 2);
  TextureOps::Bake(t, [](glm::vec2 uv) { return Color(uv.x, uv.y, 0, 1); });
  // Centres lie at (x + 0.5) / width: 0.5 / 4 = 0.125 and 3.5 / 4 = 0.875, and for v 1.5 / 2 =
  // 0.75. Sampling at texel corners would give 0, 0.75 and 0.5.
  EXPECT_NEAR(t.GetPixel(0, 0).r, 0.125f, 0.01f);
  EXPECT_NEAR(t.GetPixel(3, 1).r, 0.875f, 0.01f);
  EXPECT_NEAR(t.GetPixel(3, 1).g, 0.75f, 0.01f);
}

TEST(TextureOps, MapRecoloursEveryPixel) {
  Texture water(4, 4, Color(1, 1, 1, 0.2f));
  water.SetPixel(2, 2, {1, 0, 0, 1});
  // Left without a size, because Map has to give it the source's dimensions.
  Texture nail;
  const Color base(0.2f, 0.4f, 0.6f, 1.0f);
  // Clean water becomes the nail's colour, paint keeps its own.
  TextureOps::Map(water, nail, [&](const Color& p) {
    // Alpha 0.2 maps to weight 0, giving base; alpha 1 maps to weight 1, giving the paint.
    return glm::mix(base, p, eng::mathf::InverseLerp(0.2f, 1.0f, p.a));
  });
  EXPECT_EQ(nail.width(), 4);
  EXPECT_NEAR(nail.GetPixel(0, 0).b, 0.6f, 0.01f);
  EXPECT_NEAR(nail.GetPixel(2, 2).r, 1.0f, 0.01f);
}

TEST(TextureOps, GradientHoldsItsKeysInOrder) {
  const Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 1);
  // The keys are passed unsorted, and the two equal ones form a flat green stretch from 0.3 to
  // 0.6.
  auto g = TextureOps::Gradient({{1.0f, a}, {0.0f, c}, {0.3f, b}, {0.6f, b}}, 256);
  ASSERT_EQ(g->width(), 256);
  EXPECT_EQ(g->height(), 1);
  EXPECT_NEAR(g->GetPixel(0, 0).b, 1.0f, 0.01f);
  EXPECT_NEAR(g->GetPixel(115, 0).g, 1.0f, 0.01f);  // 0.45: between the two middle keys
  EXPECT_NEAR(g->GetPixel(255, 0).r, 0.99f, 0.02f);
  // An empty key list must still yield an opaque texture.
  EXPECT_NEAR(TextureOps::Gradient({}, 8)->GetPixel(3, 0).a, 1.0f, 1e-6f);
}

TEST(TextureOps, BoxBlurSpreadsAndKeepsTheTotal) {
  Texture t(9, 9, Color(0, 0, 0, 0));
  t.SetPixel(4, 4, {1, 1, 1, 1});
  // Radius 1 averages a 3 x 3 window, so the single lit texel spreads as 1/9 over nine texels; (1,
  // 1) is three away and stays exactly zero.
  TextureOps::BoxBlur(t, 1);
  EXPECT_NEAR(t.GetPixel(4, 4).a, 1.0f / 9.0f, 0.01f);
  EXPECT_NEAR(t.GetPixel(3, 5).a, 1.0f / 9.0f, 0.01f);
  EXPECT_EQ(t.GetPixel(1, 1).a, 0.0f);
}

}  // namespace
