#pragma once
// What the UI needs of a font: line metrics, the width of a line of text and the line drawn
// into a texture. Texts are laid out and drawn at the pixel size they have on screen.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace eng {

enum class FontStyle { Normal, Bold };

struct FontMetrics {
  int ascent = 0;      // pixels above the baseline
  int descent = 0;     // pixels below the baseline
  int lineHeight = 0;  // distance between baselines of consecutive lines
};

class FontBackend {
 public:
  virtual ~FontBackend() = default;
  virtual std::string name() const = 0;
  virtual FontMetrics Metrics(int pixelSize, FontStyle style) = 0;
  // Advance width of the line in pixels.
  virtual float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) = 0;
  // The line in white with coverage in alpha (row 0 at the bottom), lineHeight pixels tall with
  // the baseline `ascent` pixels below the top. Null for a line with nothing to draw.
  virtual std::shared_ptr<Texture> RenderLine(std::string_view utf8, int pixelSize, FontStyle style) = 0;
};

}  // namespace eng
