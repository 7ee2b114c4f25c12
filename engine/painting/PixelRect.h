#pragma once
// A rectangle of texels, x0/y0 included, x1/y1 excluded. Empty when x1 <= x0 or y1 <= y0.
#include <algorithm>

namespace eng {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return std::max(0, x1 - x0); }
  int height() const { return std::max(0, y1 - y0); }
  PixelRect Clipped(int w, int h) const {
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, w), std::min(y1, h)};
  }
  PixelRect Expanded(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  PixelRect United(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

}  // namespace eng
