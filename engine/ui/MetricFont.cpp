/*
 * Provides text metrics and pictures without any font data: advances depend only on the kind of
 * character and the pixel size, and visible characters are drawn as solid blocks. Measuring and
 * drawing both use Advance, so the blocks line up with the measured widths. The style changes
 * nothing.
 */
#include "engine/ui/MetricFont.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace eng {

float MetricFont::Advance(char32_t cp, int pixelSize) {
  if (cp == U' ' || cp == U'\t') return pixelSize * 0.25f;
  if (utf8::IsWide(cp)) return static_cast<float>(pixelSize);
  return pixelSize * 0.5f;
}

FontMetrics MetricFont::Metrics(int pixelSize, FontStyle) {
  FontMetrics m;
  m.ascent = static_cast<int>(std::lround(pixelSize * 0.8));
  m.descent = static_cast<int>(std::lround(pixelSize * 0.2));
  m.lineHeight = static_cast<int>(std::lround(pixelSize * 1.2));
  return m;
}

float MetricFont::MeasureWidth(std::string_view text, int pixelSize, FontStyle) {
  float w = 0.0f;
  for (char32_t cp : utf8::Decode(text)) w += Advance(cp, pixelSize);
  return w;
}

std::shared_ptr<Texture> MetricFont::RenderLine(std::string_view text, int pixelSize, FontStyle style) {
  const std::u32string cps = utf8::Decode(text);
  const float width = MeasureWidth(text, pixelSize, style);
  if (cps.empty() || width <= 0.0f) return nullptr;
  const FontMetrics m = Metrics(pixelSize, style);
  // The width is rounded up so a fractional last advance still fits.
  auto tex = std::make_shared<Texture>(static_cast<int>(std::ceil(width)), std::max(1, m.lineHeight), Color{1, 1, 1, 0});
  tex->mipmaps = false;
  // At size 20 the line is 24 rows high with ascent 16, so the baseline is row 8 and blocks fill
  // rows 8 to 20.
  const int baseline = m.lineHeight - m.ascent;  // rows from the bottom
  float pen = 0.0f;
  for (char32_t cp : cps) {
    const float adv = Advance(cp, pixelSize);
    if (cp != U' ' && cp != U'\t') {
      // Leaves a column free on both sides, so neighbouring blocks stay apart.
      const int x0 = static_cast<int>(pen) + 1;
      const int x1 = static_cast<int>(pen + adv) - 1;
      const int top = baseline + static_cast<int>(m.ascent * 0.85f);
      for (int y = baseline; y < top; ++y) {
        for (int x = x0; x < x1; ++x) tex->SetPixel(x, y, {1, 1, 1, 1});
      }
    }
    pen += adv;
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace eng
