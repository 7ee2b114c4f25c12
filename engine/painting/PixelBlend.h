#pragma once
// The per-pixel arithmetic of every blend mode, on RGBA8 rows. Each mode is written as "move a
// channel toward a target by a fraction", and the result is rounded with a small deterministic
// dither, so many faint dabs add up to the full colour instead of stalling a few levels short.
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/painting/BlendMode.h"

namespace eng {

struct Brush;

struct BlendOp {
  BlendMode mode = BlendMode::AlphaBlend;
  Color color{1.0f};  // straight alpha; used when a row has no per-pixel source
  std::uint8_t channels = kChannelAll;
  int maskChannel = 3;
  float maskValue = 1.0f;
  std::uint32_t seed = 0;  // varies the dither from one dab to the next

  static BlendOp From(const Brush& brush, std::uint32_t seed);
};

class PixelBlend {
 public:
  // Blends `count` pixels at px. weight[i] in 0..1 (0 leaves the pixel untouched). src, when
  // given, holds one straight-alpha RGBA8 colour per pixel used instead of op.color (blits, and
  // the neighbourhood averages of a blur). ditherBase numbers the first pixel for the dither.
  static void Row(std::uint8_t* px, const float* weight, int count, const BlendOp& op,
                  const std::uint8_t* src = nullptr, std::uint32_t ditherBase = 0);
  // One pixel in floats, rounded the same way (for checks and small jobs).
  static Color Blend(const Color& dst, const Color& src, float weight, const BlendOp& op);
};

}  // namespace eng
