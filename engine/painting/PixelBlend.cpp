/*
 * Blends rows of RGBA8 pixels by moving each channel from its old value toward a target by a
 * fraction. BlendOp::From turns a brush into clamped settings, and Row picks the loop for the mode
 * once per call. For each pixel that loop widens the bytes to floats, asks Targets for the targets
 * and fractions, and writes back through Quantize. The dither depends only on pixel number and
 * seed, so equal input gives equal bytes.
 */
#include "engine/painting/PixelBlend.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/painting/Brush.h"

namespace eng {

namespace {

const std::array<float, 256>& ByteToFloat() {
  // Built once, on the first call, and only read after that.
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
    return t;
  }();
  return table;
}

// A repeatable value in 0..1 from a pixel number and a dab seed.
inline float Dither(std::uint32_t index, std::uint32_t seed) {
  std::uint32_t h = index * 0x9E3779B1u ^ (seed + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
  // 16777216 and stays below 1. Converting all 32 bits could round up to 1.
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// The cast cuts off the fraction, so the dither decides the rounding: 100.3 becomes 101 when the
// dither is about 0.7 or more, roughly three times in ten, and 100 otherwise. The range checks
// come first because casting an out-of-range float is undefined.
inline std::uint8_t Quantize(float v, float dither) {
  float scaled = v * 255.0f + dither;
  if (scaled <= 0.0f) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<std::uint8_t>(scaled);
}

// Fills target[] and t[] so that each channel becomes d + (target - d) * t.
template <BlendMode Mode>
inline void Targets(const float* d, const float* c, float w, const BlendOp& op, float* target, float* t) {
  const float a = c[3] * w;
  switch (Mode) {
    case BlendMode::AlphaBlend: {
      const float outA = a + d[3] * (1.0f - a);
      // The colour fraction is the brush's share of the resulting alpha. With a = 0.5 over alpha
      // 0.5, outA is 0.75 and the colour moves two thirds of the way. Over a fully transparent
      // pixel the share is 1, so its hidden colour does not bleed in. The threshold avoids
      // dividing by zero when both alphas are 0.
      const float tc = outA > 1e-6f ? a / outA : 0.0f;
      for (int k = 0; k < 3; ++k) { target[k] = c[k]; t[k] = tc; }
      target[3] = 1.0f; t[3] = a;
      return;
    }
    case BlendMode::Premultiplied:
      // Here the stored alpha plays no part: full red at a = 0.5 over transparent black stores 0.5
      // red, already scaled by its alpha.
      for (int k = 0; k < 3; ++k) { target[k] = c[k]; t[k] = a; }
      target[3] = 1.0f; t[3] = a;
      return;
    case BlendMode::Replace:
    case BlendMode::Blur:
      for (int k = 0; k < 4; ++k) { target[k] = c[k]; t[k] = w; }
      return;
    case BlendMode::Additive:
      // The strength is already inside the target, so the fraction is 1. For example 0.8 + 0.5 *
      // 0.6 is 1.1, held to 1.
      for (int k = 0; k < 3; ++k) { target[k] = std::min(1.0f, d[k] + c[k] * a); t[k] = 1.0f; }
      target[3] = std::min(1.0f, d[3] + a); t[3] = 1.0f;
      return;
    case BlendMode::Multiply:
      // At a = 0.5, a value of 0.8 multiplied by 0.5 has the target 0.4 and ends at 0.6.
      for (int k = 0; k < 3; ++k) { target[k] = d[k] * c[k]; t[k] = a; }
      target[3] = d[3]; t[3] = 0.0f;
      return;
    case BlendMode::Subtract:
      for (int k = 0; k < 3; ++k) { target[k] = std::max(0.0f, d[k] - c[k] * a); t[k] = 1.0f; }
      target[3] = d[3]; t[3] = 0.0f;
      return;
    case BlendMode::Erase:
      for (int k = 0; k < 3; ++k) { target[k] = d[k]; t[k] = 0.0f; }
      target[3] = 0.0f; t[3] = a;
      return;
    case BlendMode::Max:
      for (int k = 0; k < 4; ++k) { target[k] = std::max(d[k], c[k]); t[k] = w; }
      return;
    case BlendMode::Min:
      for (int k = 0; k < 4; ++k) { target[k] = std::min(d[k], c[k]); t[k] = w; }
      return;
    case BlendMode::Mask:
      for (int k = 0; k < 4; ++k) { target[k] = d[k]; t[k] = 0.0f; }
      // maskChannel indexes four-element arrays, so it must be 0 to 3. From clamps it; an op
      // filled in by hand has to keep to that range itself.
      target[op.maskChannel] = op.maskValue; t[op.maskChannel] = w;
      return;
  }
}

}  // namespace

BlendOp BlendOp::From(const Brush& brush, std::uint32_t seed) {
  BlendOp op;
  op.mode = brush.blendMode;
  op.color = glm::clamp(brush.color, Color(0.0f), Color(1.0f));
  op.channels = brush.channels;
  op.maskChannel = std::clamp(static_cast<int>(brush.maskChannel), 0, 3);
  op.maskValue = std::clamp(brush.maskValue, 0.0f, 1.0f);
  op.seed = seed;
  return op;
}

namespace {

// One loop per mode, so the per-pixel arithmetic has no mode switch in it.
template <BlendMode Mode>
void BlendRow(std::uint8_t* px, const float* weight, int count, const BlendOp& op, const std::uint8_t* src,
              std::uint32_t ditherBase) {
  const auto& toF = ByteToFloat();
  float c[4] = {op.color.r, op.color.g, op.color.b, op.color.a};
  float d[4], target[4], t[4];
  for (int i = 0; i < count; ++i, px += 4) {
    const float w = std::min(weight[i], 1.0f);
    // Written as a negated comparison so that a NaN weight is skipped too.
    if (!(w > 0.0f)) continue;
    if (src) {
      const std::uint8_t* s = src + static_cast<std::size_t>(i) * 4;
      for (int k = 0; k < 4; ++k) c[k] = toF[s[k]];
    }
    for (int k = 0; k < 4; ++k) d[k] = toF[px[k]];
    Targets<Mode>(d, c, w, op, target, t);
    // All four channels share one dither value, so equal channels with equal moves round alike and
    // a grey pixel stays grey.
    const float dither = Dither(ditherBase + static_cast<std::uint32_t>(i), op.seed);
    for (int k = 0; k < 4; ++k) {
      // A channel that does not move keeps its exact byte instead of going through the rounding
      // again.
      if (!(op.channels & (1u << k)) || t[k] <= 0.0f) continue;
      px[k] = Quantize(d[k] + (target[k] - d[k]) * t[k], dither);
    }
  }
}

}  // namespace

void PixelBlend::Row(std::uint8_t* px, const float* weight, int count, const BlendOp& op, const std::uint8_t* src,
                     std::uint32_t ditherBase) {
  switch (op.mode) {
    case BlendMode::AlphaBlend: return BlendRow<BlendMode::AlphaBlend>(px, weight, count, op, src, ditherBase);
    case BlendMode::Premultiplied: return BlendRow<BlendMode::Premultiplied>(px, weight, count, op, src, ditherBase);
    case BlendMode::Replace: return BlendRow<BlendMode::Replace>(px, weight, count, op, src, ditherBase);
    case BlendMode::Additive: return BlendRow<BlendMode::Additive>(px, weight, count, op, src, ditherBase);
    case BlendMode::Multiply: return BlendRow<BlendMode::Multiply>(px, weight, count, op, src, ditherBase);
    case BlendMode::Subtract: return BlendRow<BlendMode::Subtract>(px, weight, count, op, src, ditherBase);
    case BlendMode::Erase: return BlendRow<BlendMode::Erase>(px, weight, count, op, src, ditherBase);
    case BlendMode::Max: return BlendRow<BlendMode::Max>(px, weight, count, op, src, ditherBase);
    case BlendMode::Min: return BlendRow<BlendMode::Min>(px, weight, count, op, src, ditherBase);
    case BlendMode::Blur: return BlendRow<BlendMode::Blur>(px, weight, count, op, src, ditherBase);
    case BlendMode::Mask: return BlendRow<BlendMode::Mask>(px, weight, count, op, src, ditherBase);
  }
}

// Both colours are rounded to bytes first, so the answer is what an RGBA8 texture would hold.
// Since src is passed as a per-pixel source, op.color is not used.
Color PixelBlend::Blend(const Color& dst, const Color& src, float weight, const BlendOp& op) {
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::uint8_t px[4] = {toByte(dst.r), toByte(dst.g), toByte(dst.b), toByte(dst.a)};
  std::uint8_t s[4] = {toByte(src.r), toByte(src.g), toByte(src.b), toByte(src.a)};
  Row(px, &weight, 1, op, s, 0);
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

}  // namespace eng
