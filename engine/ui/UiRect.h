#pragma once
// An axis-aligned rectangle in a UI element's own space (or in screen pixels): x, y is the
// bottom-left corner, y up.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace eng {

struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool empty() const { return width <= 0.0f || height <= 0.0f; }

  static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  UiRect Intersect(const UiRect& o) const {
    glm::vec2 lo{std::max(x, o.x), std::max(y, o.y)};
    glm::vec2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
    return FromMinMax(lo, glm::max(lo, hi));
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace eng
