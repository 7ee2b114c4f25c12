#pragma once
// A font made of fixed advances, without any font file: narrow glyphs are half the size wide,
// spaces a quarter, Chinese and Japanese glyphs a full size. Lines draw as one block per glyph.
// It keeps layout deterministic in tests and keeps text visible when no font file is found.
#include "engine/ui/FontBackend.h"

namespace eng {

class MetricFont : public FontBackend {
 public:
  std::string name() const override { return "metric"; }
  FontMetrics Metrics(int pixelSize, FontStyle style) override;
  float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) override;
  std::shared_ptr<Texture> RenderLine(std::string_view utf8, int pixelSize, FontStyle style) override;

  static float Advance(char32_t codepoint, int pixelSize);
};

}  // namespace eng
