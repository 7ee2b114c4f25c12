/*
 * Lays children out in equal cells. GridShape turns a child count and the rect into columns and
 * rows, and both Arrange and PreferredSize rely on it, so the measured size matches the placed
 * grid. Arrange then aligns the whole block of cells inside the padding and gives each child its
 * slot from its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::WriteLayoutKey(UiChangeKey& key) const {
  LayoutGroup::WriteLayoutKey(key);
  key.Add(cellSize);
  key.Add(spacing);
  key.Add(startCorner);
  key.Add(startAxis);
  key.Add(constraint);
  key.Add(constraintCount);
}

glm::ivec2 GridLayoutGroup::GridShape(const UiRect& rect, int count) const {
  if (count <= 0) return {0, 0};
  const int fixed = std::max(1, constraintCount);
  int cols = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = std::min(fixed, count);
    // Rounds up so a partly filled last row counts: 7 children in 3 fixed columns need (7 + 2) / 3
    // = 3 rows.
    rows = (count + fixed - 1) / fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::min(fixed, count);
    cols = (count + fixed - 1) / fixed;
  } else if (startAxis == Axis::Horizontal) {
    const float width = rect.width - padding.horizontal();
    // n cells need only n - 1 gaps, so one spacing is added to the width first: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit from
    // rounding down, and the lower bound on the divisor avoids division by zero.
    cols = std::clamp(static_cast<int>(std::floor((width + spacing.x + 0.001f) / std::max(1e-3f, cellSize.x + spacing.x))), 1, count);
    rows = (count + cols - 1) / cols;
  } else {
    const float height = rect.height - padding.vertical();
    rows = std::clamp(static_cast<int>(std::floor((height + spacing.y + 0.001f) / std::max(1e-3f, cellSize.y + spacing.y))), 1, count);
    cols = (count + rows - 1) / rows;
  }
  return {cols, rows};
}

void GridLayoutGroup::Arrange(const UiRect& rect) {
  const std::vector<RectTransform*> children = LayoutUtility::LayoutChildren(*gameObject());
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 shape = GridShape(rect, n);
  const glm::vec2 used{shape.x * cellSize.x + (shape.x - 1) * spacing.x, shape.y * cellSize.y + (shape.y - 1) * spacing.y};
  const glm::vec2 inner{rect.width - padding.horizontal(), rect.height - padding.vertical()};
  const glm::vec2 align = AlignmentFactors();
  const glm::vec2 start{padding.left + (inner.x - used.x) * align.x, padding.top + (inner.y - used.y) * align.y};
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // The index runs along the start axis first: in a grid of 3 columns and 2 rows, child 4 lands
    // at column 1, row 1 when horizontal, and at column 2, row 0 when vertical.
    int col = startAxis == Axis::Horizontal ? i % shape.x : i / shape.y;
    int row = startAxis == Axis::Horizontal ? i / shape.x : i % shape.y;
    if (fromRight) col = shape.x - 1 - col;
    if (fromBottom) row = shape.y - 1 - row;
    const glm::vec2 offset = start + glm::vec2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
    children[i]->PlaceFromTopLeft(rect, offset, cellSize);
  }
}

glm::vec2 GridLayoutGroup::PreferredSize(const UiRect& rect) const {
  const int n = static_cast<int>(LayoutUtility::LayoutChildren(*gameObject()).size());
  const glm::ivec2 shape = GridShape(rect, n);
  // Without children the shape is {0, 0} and the padding alone remains.
  glm::vec2 size{padding.horizontal(), padding.vertical()};
  if (shape.x > 0) size.x += shape.x * cellSize.x + (shape.x - 1) * spacing.x;
  if (shape.y > 0) size.y += shape.y * cellSize.y + (shape.y - 1) * spacing.y;
  return size;
}

}  // namespace eng
