// The arithmetic of every blend mode on known pixels, the channel write mask, and faint dabs
// adding up instead of stalling.
#include <gtest/gtest.h>

#include "engine/painting/Brush.h"
#include "engine/painting/PixelBlend.h"

namespace {

using eng::BlendMode;
using eng::Color;

struct BlendCase {
  const char* name;
  BlendMode mode;
  Color dst;
  Color src;
  float weight;
  Color expected;
};

// Rounding dithers by at most one level, and 8-bit inputs are half a level off.
constexpr float kLevel = 1.5f / 255.0f;

class BlendModeTable : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendModeTable, GivesTheExpectedPixel) {
  const BlendCase& c = GetParam();
  eng::BlendOp op;
  op.mode = c.mode;
  const Color out = eng::PixelBlend::Blend(c.dst, c.src, c.weight, op);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(out[k], c.expected[k], kLevel) << c.name << " channel " << k;
}

const Color kRed{1, 0, 0, 1};
const Color kHalfRed{1, 0, 0, 0.5f};
const Color kBlue{0, 0, 1, 1};
const Color kClear{0, 0, 0, 0};
const Color kGrey{0.4f, 0.4f, 0.4f, 1};

INSTANTIATE_TEST_SUITE_P(
    Modes, BlendModeTable,
    ::testing::Values(
        // Straight over on a transparent texel keeps the pure colour (no dark fringe).
        BlendCase{"alpha over clear", BlendMode::AlphaBlend, kClear, kHalfRed, 1.0f, {1, 0, 0, 0.5f}},
        BlendCase{"alpha over blue", BlendMode::AlphaBlend, kBlue, kHalfRed, 1.0f, {0.5f, 0, 0.5f, 1}},
        BlendCase{"alpha half weight", BlendMode::AlphaBlend, kBlue, kRed, 0.5f, {0.5f, 0, 0.5f, 1}},
        // Premultiplied over on a transparent texel stores colour x alpha.
        BlendCase{"premultiplied over clear", BlendMode::Premultiplied, kClear, kHalfRed, 1.0f, {0.5f, 0, 0, 0.5f}},
        BlendCase{"premultiplied over blue", BlendMode::Premultiplied, kBlue, kHalfRed, 1.0f, {0.5f, 0, 0.5f, 1}},
        BlendCase{"replace full", BlendMode::Replace, kBlue, kHalfRed, 1.0f, {1, 0, 0, 0.5f}},
        BlendCase{"replace quarter", BlendMode::Replace, kBlue, kRed, 0.25f, {0.25f, 0, 0.75f, 1}},
        BlendCase{"additive", BlendMode::Additive, kGrey, {0.2f, 0.8f, 0, 1}, 1.0f, {0.6f, 1, 0.4f, 1}},
        BlendCase{"multiply", BlendMode::Multiply, kGrey, {0.5f, 1, 0, 1}, 1.0f, {0.2f, 0.4f, 0, 1}},
        BlendCase{"multiply half", BlendMode::Multiply, kGrey, {0, 0, 0, 1}, 0.5f, {0.2f, 0.2f, 0.2f, 1}},
        BlendCase{"subtract", BlendMode::Subtract, kGrey, {0.2f, 0.6f, 0, 1}, 1.0f, {0.2f, 0, 0.4f, 1}},
        BlendCase{"erase", BlendMode::Erase, kRed, {1, 1, 1, 1}, 0.75f, {1, 0, 0, 0.25f}},
        BlendCase{"max", BlendMode::Max, kGrey, {0.8f, 0.1f, 0.4f, 0.5f}, 1.0f, {0.8f, 0.4f, 0.4f, 1}},
        BlendCase{"min", BlendMode::Min, kGrey, {0.8f, 0.1f, 0.4f, 0.5f}, 1.0f, {0.4f, 0.1f, 0.4f, 0.5f}},
        // Blur moves toward its (per-pixel) source: the neighbourhood average.
        BlendCase{"blur toward average", BlendMode::Blur, kRed, {0.5f, 0.5f, 0, 1}, 0.5f, {0.75f, 0.25f, 0, 1}},
        BlendCase{"no weight keeps pixel", BlendMode::Replace, kGrey, kRed, 0.0f, kGrey}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

TEST(BlendMode, MaskWritesOnlyItsChannel) {
  eng::BlendOp op;
  op.mode = BlendMode::Mask;
  op.maskChannel = 3;
  op.maskValue = 1.0f;
  const Color out = eng::PixelBlend::Blend({0.2f, 0.3f, 0.4f, 0.0f}, kRed, 0.5f, op);
  EXPECT_NEAR(out.r, 0.2f, kLevel);
  EXPECT_NEAR(out.g, 0.3f, kLevel);
  EXPECT_NEAR(out.b, 0.4f, kLevel);
  EXPECT_NEAR(out.a, 0.5f, kLevel);
  op.maskChannel = 0;
  op.maskValue = 0.0f;
  EXPECT_NEAR(eng::PixelBlend::Blend(kRed, kRed, 1.0f, op).r, 0.0f, kLevel);
}

TEST(BlendMode, ChannelMaskLeavesOtherChannelsAlone) {
  eng::BlendOp op;
  op.mode = BlendMode::Replace;
  op.channels = eng::kChannelRGB;
  const Color out = eng::PixelBlend::Blend({0, 0, 0, 0.3f}, kRed, 1.0f, op);
  EXPECT_NEAR(out.r, 1.0f, kLevel);
  EXPECT_NEAR(out.a, 0.3f, kLevel);
}

TEST(BlendMode, ManyFaintDabsReachTheFullColour) {
  // 8-bit rounding alone would stall a 2 % dab far short of the colour.
  std::vector<std::uint8_t> px(64 * 4, 0);
  std::vector<float> w(64, 0.02f);
  eng::BlendOp op;
  op.mode = BlendMode::Premultiplied;
  op.color = {1, 1, 1, 1};
  for (std::uint32_t i = 0; i < 600; ++i) {
    op.seed = i;
    eng::PixelBlend::Row(px.data(), w.data(), 64, op);
  }
  int sum = 0;
  for (int i = 0; i < 64; ++i) sum += px[i * 4 + 3];
  EXPECT_GE(sum / 64, 250);
}

TEST(BlendMode, SameDabsGiveTheSamePixels) {
  auto run = [] {
    std::vector<std::uint8_t> px(32 * 4, 10);
    std::vector<float> w(32, 0.37f);
    eng::BlendOp op;
    op.mode = BlendMode::AlphaBlend;
    op.color = {0.3f, 0.6f, 0.9f, 0.7f};
    for (std::uint32_t i = 0; i < 5; ++i) {
      op.seed = i;
      eng::PixelBlend::Row(px.data(), w.data(), 32, op);
    }
    return px;
  };
  EXPECT_EQ(run(), run());
}

TEST(BrushFalloff, HardnessShapesTheEdge) {
  eng::Brush soft, hard;
  soft.hardness = 1.0f;
  hard.hardness = 1000000.0f;
  EXPECT_FLOAT_EQ(soft.Falloff(0.0f), 1.0f);
  EXPECT_NEAR(soft.Falloff(0.25f), 0.5f, 1e-5f);  // half way out, a cone is at half
  EXPECT_NEAR(hard.Falloff(0.98f), 1.0f, 1e-3f);  // a hard disc is full to its rim
  EXPECT_FLOAT_EQ(hard.Falloff(1.0f), 0.0f);
}

}  // namespace
