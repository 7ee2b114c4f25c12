#pragma once
// Children in a row or a column with spacing. On the main axis each child keeps its size, or
// (childControl) takes its preferred size and shares the free space by its flexible size;
// childForceExpand gives every child an equal share of the free space. On the cross axis a
// controlled child takes the whole height (row) or width (column) when force-expanded, else its
// preferred size.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Arrange(const UiRect& rect) override;
  glm::vec2 PreferredSize(const UiRect& rect) const override;
  void WriteLayoutKey(UiChangeKey& key) const override;

 protected:
  virtual bool isVertical() const = 0;
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  bool isVertical() const override { return true; }
};

}  // namespace eng
