/*
 * Breaks a string into lines at its on-screen pixel size and emits one textured rectangle per
 * line. PopulateMesh asks LayoutFor for the lines, and LayoutFor calls Compute again when
 * something in the key has changed. Layout works in screen pixels, while rectangles and preferred
 * sizes are in the label's own units, so values are multiplied by ppu on the way in and divided by
 * it on the way out. The preferred sizes bypass this cache, best fit and truncation.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Text::WriteLayoutKey(UiChangeKey& key) const {
  Graphic::WriteLayoutKey(key);
  key.AddText(text);
  key.Add(fontSize);
  key.Add(fontStyle);
  key.Add(alignment);
  key.Add(lineSpacing);
  key.Add(horizontalOverflow);
  key.Add(verticalOverflow);
  key.Add(resizeTextForBestFit);
  key.Add(resizeTextMinSize);
  key.Add(resizeTextMaxSize);
}

namespace {

TextLayoutResult Lay(const std::string& text, int size, float ppu, FontStyle style, float lineSpacing, float maxWidthPx) {
  TextLayoutSettings s;
  // Whole pixels, at least one: size 36 at 1.5 pixels per unit gives 54, and size 10 at 0.04 gives
  // 1 where rounding alone gives 0.
  s.pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
  s.style = style;
  s.maxWidth = maxWidthPx;
  s.lineSpacing = lineSpacing;
  return LayoutText(Fonts::Get(), text, s);
}

}  // namespace

Text::Key Text::MakeKey(const UiRect& rect, float ppu) const {
  // The values follow the member order of Key; swapping neighbours of the same type would still
  // compile. Alignment is left out because PopulateMesh applies it after the lines are made.
  return Key{text, fontSize, resizeTextMinSize, resizeTextMaxSize, fontStyle, lineSpacing, rect.width, rect.height, ppu,
             horizontalOverflow == HorizontalWrap::Wrap, verticalOverflow == VerticalWrap::Truncate, resizeTextForBestFit,
             Fonts::generation()};
}

TextLayoutResult Text::Compute(const UiRect& rect, float ppu, int& appliedSize) const {
  const bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
  // Zero means no width limit, so a wrapped text in an empty rect is held at one pixel instead.
  const float maxWidthPx = wrap ? std::max(1.0f, rect.width * ppu) : 0.0f;
  appliedSize = fontSize;
  TextLayoutResult result;
  if (resizeTextForBestFit) {
    // The largest size whose lines fit the rect, searched between the two limits.
    auto fits = [&](const TextLayoutResult& r) {
      return r.height <= rect.height * ppu + 0.5f && r.width <= rect.width * ppu + 0.5f && !r.brokeWords;
    };
    // Limits given the wrong way round, such as 40 and 10, leave the single size 10.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    appliedSize = lo;
    // The smallest size is accepted without a fit test, so there is a result even when nothing
    // fits.
    result = Lay(text, lo, ppu, fontStyle, lineSpacing, maxWidthPx);
    while (lo < hi) {
      // Rounded up so the search ends: with 10 and 11 left, rounding down would try 10 again and
      // again. From 10 to 40 the first try is 25; if it fits the next is 33, if not it is 17.
      const int mid = (lo + hi + 1) / 2;
      TextLayoutResult r = Lay(text, mid, ppu, fontStyle, lineSpacing, maxWidthPx);
      if (fits(r)) {
        lo = mid;
        appliedSize = mid;
        result = std::move(r);
      } else {
        hi = mid - 1;
      }
    }
  } else {
    result = Lay(text, fontSize, ppu, fontStyle, lineSpacing, maxWidthPx);
  }
  if (verticalOverflow == VerticalWrap::Truncate && result.lines.size() > 1) {
    // Drop the lines that don't fit entirely; the first line always shows.
    std::size_t keep = 1;
    while (keep < result.lines.size() && result.HeightOf(keep + 1) <= rect.height * ppu + 0.5f) ++keep;
    result.lines.resize(keep);
    result.height = result.HeightOf(keep);
    result.width = 0.0f;
    // The widest line may have been among those dropped.
    for (const auto& l : result.lines) result.width = std::max(result.width, l.width);
  }
  return result;
}

const TextLayoutResult& Text::LayoutFor(const UiRect& rect, float ppu) const {
  ppu = std::max(ppu, 1e-3f);
  Key key = MakeKey(rect, ppu);
  // One layout is remembered, so asking for two rects in turn lays the text out every time. The
  // reference returned shows the new lines after such a call.
  if (!hasLayout_ || !(key == key_)) {
    layout_ = Compute(rect, ppu, appliedSize_);
    key_ = std::move(key);
    hasLayout_ = true;
  }
  return layout_;
}

int Text::appliedFontSize(const UiRect& rect, float ppu) const {
  // Called for its side effect of bringing appliedSize_ up to date.
  LayoutFor(rect, ppu);
  return appliedSize_;
}

float Text::PixelsPerUnit() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return 1.0f;
  const glm::mat4 m = rt->localToScreenMatrix();
  // The length of the transformed x axis, which rotation leaves unchanged: scale 2 turned by 90
  // degrees gives (0, 2), still 2. The lower bound protects the divisions by ppu.
  return std::max(1e-3f, glm::length(glm::vec2(m[0][0], m[0][1])));
}

float Text::preferredWidth() const {
  const float ppu = PixelsPerUnit();
  return Lay(text, fontSize, ppu, fontStyle, lineSpacing, 0.0f).width / ppu;
}

float Text::preferredHeight() const {
  const float ppu = PixelsPerUnit();
  const RectTransform* rt = rectTransform();
  const bool wrap = horizontalOverflow == HorizontalWrap::Wrap && rt;
  const float maxWidthPx = wrap ? std::max(1.0f, rt->rect().width * ppu) : 0.0f;
  return Lay(text, fontSize, ppu, fontStyle, lineSpacing, maxWidthPx).height / ppu;
}

void Text::PopulateMesh(UiMesh& mesh, const UiRect& rect, float ppu) {
  if (text.empty()) return;
  ppu = std::max(ppu, 1e-3f);
  const TextLayoutResult& layout = LayoutFor(rect, ppu);
  // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const float blockHeight = layout.height / ppu;
  float top = rect.y + rect.height;
  // y runs upward: in a rect from -50 to 50 a block 40 high starts at 20 and ends at -20.
  if (row == 1) top = rect.y + rect.height * 0.5f + blockHeight * 0.5f;
  if (row == 2) top = rect.y + blockHeight;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    std::shared_ptr<Texture> tex = Fonts::RenderLine(line.text, layout.pixelSize, fontStyle);
    // A line without a texture still keeps its height, since positions are counted from the line
    // index.
    if (!tex) continue;
    const float w = tex->width() / ppu;
    const float h = tex->height() / ppu;
    const float lineWidth = line.width / ppu;
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.width - lineWidth) * 0.5f;
    if (column == 2) x = rect.x + rect.width - lineWidth;
    const float lineTop = top - i * layout.lineAdvance / ppu;
    UiMeshPart& part = mesh.Part(tex, true);
    mesh.AddRect(part, {x, lineTop - h}, {x + w, lineTop}, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
  }
}

}  // namespace eng
