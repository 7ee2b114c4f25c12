/*
 * Works on whole textures held in memory, with no state kept between calls. Copy goes through
 * CopyInto, and Blit goes through Sample when the sizes differ, then hands each row to PixelBlend.
 * Functions that write into a given texture take markChanged, so a caller that chains several can
 * mark it once at the end. Textures of zero size fall out early or through empty loops.
 */
#include "engine/painting/TextureOps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/painting/PixelBlend.h"

namespace eng {

std::shared_ptr<Texture> TextureOps::Copy(const Texture& source) {
  auto copy = std::make_shared<Texture>();
  CopyInto(source, *copy, false);
  copy->filter = source.filter;
  copy->wrap = source.wrap;
  copy->mipmaps = source.mipmaps;
  return copy;
}

void TextureOps::CopyInto(const Texture& source, Texture& dst, bool markChanged) {
  // Resizing is skipped when the sizes agree; either way dst has room for the pixels before the
  // copy.
  if (dst.width() != source.width() || dst.height() != source.height()) dst.Resize(source.width(), source.height());
  std::copy(source.pixels().begin(), source.pixels().end(), dst.data());
  if (markChanged) dst.MarkChanged();
}

Color TextureOps::Sample(const Texture& texture, glm::vec2 uv) {
  const int w = texture.width(), h = texture.height();
  if (w == 0 || h == 0) return {0, 0, 0, 0};
  // Texel centres sit at half steps: with width 4, uv.x = 0.5 gives x = 1.5, an even mix of texels
  // 1 and 2. At uv.x = 0, x0 is -1, so GetPixel has to accept coordinates just past the edge.
  const float x = uv.x * static_cast<float>(w) - 0.5f, y = uv.y * static_cast<float>(h) - 0.5f;
  // floor rather than a plain cast, which would round -0.5 up to 0 and make fx negative.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const Color a = texture.GetPixel(x0, y0), b = texture.GetPixel(x0 + 1, y0);
  const Color c = texture.GetPixel(x0, y0 + 1), d = texture.GetPixel(x0 + 1, y0 + 1);
  return glm::mix(glm::mix(a, b, fx), glm::mix(c, d, fx), fy);
}

void TextureOps::Blit(const Texture& source, Texture& dst, BlendMode mode, float opacity, bool markChanged) {
  if (source.width() == 0 || source.height() == 0 || dst.width() == 0 || dst.height() == 0) return;
  if (mode == BlendMode::Blur) {
    Debug::LogWarning("TextureOps::Blit: Blur is a brush mode; blitting with AlphaBlend instead");
    mode = BlendMode::AlphaBlend;
  }
  BlendOp op;
  op.mode = mode;
  const int w = dst.width(), h = dst.height();
  const bool sameSize = source.width() == w && source.height() == h;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
  // Opacity is the same for the whole picture, so one row of weights serves every line.
  std::vector<float> weight(static_cast<std::size_t>(w), std::clamp(opacity, 0.0f, 1.0f));
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src;
    // Equal sizes read the source bytes directly, without a trip through floats; otherwise the row
    // buffer is refilled with resampled bytes for each line.
    if (sameSize) {
      src = source.data() + static_cast<std::size_t>(y) * w * 4;
    } else {
      for (int x = 0; x < w; ++x) {
        const glm::vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
        const Color c = glm::clamp(Sample(source, uv), Color(0.0f), Color(1.0f));
        for (int k = 0; k < 4; ++k) row[static_cast<std::size_t>(x) * 4 + k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
      }
      src = row.data();
    }
    op.seed = static_cast<std::uint32_t>(y);
    PixelBlend::Row(dst.data() + static_cast<std::size_t>(y) * w * 4, weight.data(), w, op, src,
                    static_cast<std::uint32_t>(y * w));
  }
  if (markChanged) dst.MarkChanged();
}

void TextureOps::Bake(Texture& dst, const std::function<Color(glm::vec2 uv)>& pattern, bool markChanged) {
  const int w = dst.width(), h = dst.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The half-texel offset puts the samples at texel centres: width 4 gives u = 0.125, 0.375,
      // 0.625 and 0.875.
      dst.SetPixel(x, y, pattern({(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(h)}));
    }
  }
  if (markChanged) dst.MarkChanged();
}

void TextureOps::Map(const Texture& source, Texture& dst, const std::function<Color(const Color&)>& fn,
                     bool markChanged) {
  if (&source != &dst && (dst.width() != source.width() || dst.height() != source.height())) {
    dst.Resize(source.width(), source.height());
  }
  for (int y = 0; y < source.height(); ++y) {
    // Each pixel is read before the same pixel is written and no neighbour is consulted, which is
    // what lets source and dst be one texture.
    for (int x = 0; x < source.width(); ++x) dst.SetPixel(x, y, fn(source.GetPixel(x, y)));
  }
  if (markChanged) dst.MarkChanged();
}

void TextureOps::Fill(Texture& dst, const Color& color, bool markChanged) {
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x) dst.SetPixel(x, y, color);
  }
  if (markChanged) dst.MarkChanged();
}

void TextureOps::BoxBlur(Texture& texture, int radius, bool markChanged) {
  const int w = texture.width(), h = texture.height();
  if (radius <= 0 || w == 0 || h == 0) return;
  // The first pass lands in floats, so rounding to bytes happens once, and the second pass reads
  // only tmp while it overwrites px.
  std::vector<float> tmp(static_cast<std::size_t>(w) * h * 4);
  std::uint8_t* px = texture.data();
  // Horizontal, then vertical, each with a running sum; edges average what they have.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // With radius 1, x = 0 averages texels 0 and 1 and divides by 2 rather than 3, so borders do
      // not darken.
      const int a = std::max(0, x - radius), b = std::min(w - 1, x + radius);
      for (int k = 0; k < 4; ++k) {
        float sum = 0.0f;
        for (int i = a; i <= b; ++i) sum += px[(static_cast<std::size_t>(y) * w + i) * 4 + k];
        tmp[(static_cast<std::size_t>(y) * w + x) * 4 + k] = sum / static_cast<float>(b - a + 1);
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    const int a = std::max(0, y - radius), b = std::min(h - 1, y + radius);
    for (int x = 0; x < w; ++x) {
      for (int k = 0; k < 4; ++k) {
        float sum = 0.0f;
        for (int j = a; j <= b; ++j) sum += tmp[(static_cast<std::size_t>(j) * w + x) * 4 + k];
        px[(static_cast<std::size_t>(y) * w + x) * 4 + k] =
            static_cast<std::uint8_t>(std::clamp(sum / static_cast<float>(b - a + 1) + 0.5f, 0.0f, 255.0f));
      }
    }
  }
  if (markChanged) texture.MarkChanged();
}

std::shared_ptr<Texture> TextureOps::Gradient(std::vector<std::pair<float, Color>> keys, int width) {
  width = std::max(width, 1);
  auto tex = std::make_shared<Texture>(width, 1, Color(0, 0, 0, 1));
  if (keys.empty()) return tex;
  // Stable, so keys at one position keep the caller's order and make a hard step: with A and B
  // both at 0.5 and C later, t = 0.5 takes A and anything just after blends from B toward C.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int x = 0; x < width; ++x) {
    const float t = static_cast<float>(x) / static_cast<float>(width);
    // Covers t before the first key, where no pair below matches.
    Color c = keys.front().second;
    if (t >= keys.back().first) {
      c = keys.back().second;
    } else {
      for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (t >= keys[i].first && t <= keys[i + 1].first) {
          const float span = keys[i + 1].first - keys[i].first;
          c = glm::mix(keys[i].second, keys[i + 1].second, span > 0.0f ? (t - keys[i].first) / span : 0.0f);
          break;
        }
      }
    }
    tex->SetPixel(x, 0, c);
  }
  return tex;
}

}  // namespace eng
