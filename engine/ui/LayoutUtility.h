#pragma once
// Sizes that layout groups and size fitters read from elements.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace eng {

class GameObject;
class RectTransform;

class LayoutUtility {
 public:
  // The size an element would like: its LayoutElement, else what its own layout group or text
  // needs, else its current size inside `parentRect`.
  static glm::vec2 PreferredSize(const RectTransform& element, const UiRect& parentRect);
  static glm::vec2 FlexibleSize(const RectTransform& element);
  // The children of `object` that take part in its layout, in sibling order.
  static std::vector<RectTransform*> LayoutChildren(const GameObject& object);
};

}  // namespace eng
