/*
 * Builds brush tip textures that carry their shape in alpha, and reads a brush's tip back as a
 * weight per texel. Both makers write white texels and vary only the alpha, because the lookup
 * samples nothing else. The lookup turns the offset into the tip's own frame, rejects what falls
 * outside its square and blends the four nearest texels.
 */
#include "engine/painting/BrushTip.h"

#include <algorithm>
#include <cmath>

#include "engine/painting/Brush.h"

namespace eng {

namespace {

float SampleAlpha(const Texture& tex, float u, float v) {
  const int w = tex.width(), h = tex.height();
  if (w == 0 || h == 0) return 0.0f;
  // Texel centres lie at half steps, hence the shift: width 4 and u = 0.5 give x = 1.5, halfway
  // between texels 1 and 2.
  const float x = u * static_cast<float>(w) - 0.5f, y = v * static_cast<float>(h) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int px, int py) {
    // Clamping repeats the border texel. At u = 0 the left neighbour is index -1, which would read
    // outside the row.
    px = std::clamp(px, 0, w - 1);
    py = std::clamp(py, 0, h - 1);
    return static_cast<float>(tex.data()[(static_cast<std::size_t>(py) * w + px) * 4 + 3]) / 255.0f;
  };
  const float lower = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const float upper = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return lower + (upper - lower) * fy;
}

}  // namespace

std::shared_ptr<Texture> BrushTip::SoftRound(int size, float hardness) {
  size = std::max(size, 2);
  auto tex = std::make_shared<Texture>(size, size, Color(1, 1, 1, 0));
  Brush shape;
  shape.hardness = hardness;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Maps texel centres to -1..1: with size 64, x = 0 gives -0.984 and x = 63 gives 0.984, so
      // the tip is symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      tex->SetPixel(x, y, {1, 1, 1, shape.Falloff(dx * dx + dy * dy)});
    }
  }
  tex->mipmaps = false;
  return tex;
}

std::shared_ptr<Texture> BrushTip::FromPicture(const Texture& picture) {
  auto tex = std::make_shared<Texture>(picture.width(), picture.height(), Color(1, 1, 1, 0));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color c = picture.GetPixel(x, y);
      const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      tex->SetPixel(x, y, {1, 1, 1, luminance * c.a});
    }
  }
  tex->mipmaps = false;
  return tex;
}

float BrushTip::Weight(const Brush& brush, float dx, float dy) {
  if (!brush.tip) return 0.0f;
  float lx = dx, ly = dy;
  if (brush.tipAngle != 0.0f) {
    const float a = brush.tipAngle * mathf::kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // Turns the offset backwards by the angle, which makes the tip itself appear turned forwards.
    // At 90 degrees, (1, 0) reads the tip at (0, -1).
    lx = dx * c + dy * s;
    ly = -dx * s + dy * c;
  }
  if (lx < -1.0f || lx > 1.0f || ly < -1.0f || ly > 1.0f) return 0.0f;
  return SampleAlpha(*brush.tip, lx * 0.5f + 0.5f, ly * 0.5f + 0.5f);
}

}  // namespace eng
