#pragma once
// A text label. Laid out and drawn at the pixel size it has on screen, wrapped to its rect,
// aligned in nine ways; optionally shrunk (best fit) until it fits. Texts with numbers are
// formatted by the caller (see FormatText) and set whole.
#include <string>

#include "engine/ui/FontBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public ComponentOf<Text, Graphic> {
 public:
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  std::string text;
  int fontSize = 36;  // in canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The lines as drawn for `rect` at `pixelsPerUnit` screen pixels per unit (lines that don't
  // fit are already dropped when truncating).
  const TextLayoutResult& LayoutFor(const UiRect& rect, float pixelsPerUnit) const;
  // The font size used after best fit, in canvas units.
  int appliedFontSize(const UiRect& rect, float pixelsPerUnit) const;
  // Size the whole text needs, in own units (no wrapping for the width; wrapped to the current
  // width for the height).
  float preferredWidth() const;
  float preferredHeight() const;

  void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;
  // Everything about the words changes the size the text asks of its layout.
  void WriteLayoutKey(UiChangeKey& key) const override;

 private:
  struct Key {
    std::string text;
    int fontSize, minSize, maxSize;
    FontStyle style;
    float lineSpacing, width, height, ppu;
    bool wrap, truncate, bestFit;
    std::uint64_t fontGeneration;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(const UiRect& rect, float ppu) const;
  TextLayoutResult Compute(const UiRect& rect, float ppu, int& appliedSize) const;
  float PixelsPerUnit() const;

  mutable Key key_{};
  mutable bool hasLayout_ = false;
  mutable TextLayoutResult layout_;
  mutable int appliedSize_ = 0;
};

}  // namespace eng
