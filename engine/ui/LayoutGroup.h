#pragma once
// Base of the layout groups: they place the active children of their object (in sibling order)
// inside the object's rect, minus the padding, aligned by childAlignment. Children are placed
// from the top-left corner, which the group sets as their anchor.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiChangeSource.h"
#include "engine/ui/UiRect.h"

namespace eng {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public UiChangeSource {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `rect`, the group object's own rect.
  virtual void Arrange(const UiRect& rect) = 0;
  // The size the group needs to hold its children when its rect is `rect`.
  virtual glm::vec2 PreferredSize(const UiRect& rect) const = 0;
  void WriteLayoutKey(UiChangeKey& key) const override;

 protected:
  // Alignment as fractions: x from the left, y from the top.
  glm::vec2 AlignmentFactors() const;
};

}  // namespace eng
