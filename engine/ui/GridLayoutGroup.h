#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
// The number of columns follows from the width (Flexible) or is fixed.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(const UiRect& rect) override;
  glm::vec2 PreferredSize(const UiRect& rect) const override;
  void WriteLayoutKey(UiChangeKey& key) const override;
  // Columns and rows for `count` children in `rect`.
  glm::ivec2 GridShape(const UiRect& rect, int count) const;
};

}  // namespace eng
