#pragma once
// Breaks a text into lines that fit a width: at spaces, between Chinese or Japanese characters,
// at line breaks in the text, and inside a word only when the word alone is too wide.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontBackend.h"

namespace eng {

struct TextLine {
  std::string text;
  float width = 0.0f;  // pixels
};

struct TextLayoutSettings {
  int pixelSize = 36;
  FontStyle style = FontStyle::Normal;
  float maxWidth = 0.0f;  // pixels; 0 or less: no wrapping
  float lineSpacing = 1.0f;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  FontMetrics metrics;
  int pixelSize = 0;
  float lineAdvance = 0.0f;  // pixels from one line's top to the next one's
  float width = 0.0f;        // widest line
  float height = 0.0f;       // all lines
  bool brokeWords = false;   // some word had to be split to fit
  float HeightOf(std::size_t lineCount) const;
};

TextLayoutResult LayoutText(FontBackend& font, std::string_view text, const TextLayoutSettings& settings);

}  // namespace eng
