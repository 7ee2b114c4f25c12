#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rectangle), pivot (fraction of the own rectangle), size relative to the anchors and the
// position of the pivot relative to the anchors.
//
// The object's Transform stays the source of its pose: the layout pass writes the anchored
// position into transform().localPosition (x, y relative to the parent's pivot, in the parent's
// units), so code that sets "local x = -625" on a UI object moves it exactly as expected, and a
// later change of the parent's size keeps the anchored offset.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform : public ComponentOf<RectTransform>, public UiChangeSource {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Position of the pivot relative to the anchor reference point.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);

  // Convenience setters of the usual layouts.
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetAnchorsAndPivot(glm::vec2 point);  // anchors and pivot at one point of the parent
  void SetSize(glm::vec2 size);              // the own size, whatever the anchors
  // Fills the parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
  glm::vec2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
  glm::vec2 offsetMax() const;  // upper-right corner relative to the upper-right anchor

  // The rectangle in the object's own space (the pivot is the origin).
  UiRect rect() const;
  // Local space -> screen pixels (origin bottom-left), through the canvas scale.
  glm::mat4 localToScreenMatrix() const;
  std::array<glm::vec2, 4> GetScreenCorners() const;  // bottom-left, top-left, top-right, bottom-right
  UiRect screenRect() const;                          // bounding box of the corners
  glm::vec2 screenCenter() const;
  // A screen point in the object's own space (the plane of the element).
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

  // The layout pass: places this element inside the parent rectangle and answers its rectangle.
  UiRect ApplyLayout(const UiRect& parentRect);
  // Layout groups: puts the element at a rectangle given from the parent's top-left corner
  // (x right, y down) inside `parentRect`.
  void PlaceFromTopLeft(const UiRect& parentRect, glm::vec2 offset, glm::vec2 size);
  // The rectangle this element gets inside `parentRect` (nothing is written).
  UiRect ComputeRect(const UiRect& parentRect) const;
  // The rectangle of the parent (the canvas, a parent rect, or the rect seen by a plain parent).
  UiRect parentRect() const;
  // The rectangle children of `object` are laid out in; objects without a RectTransform pass
  // their parent's rectangle on.
  static UiRect RectOf(const GameObject* object);

  void WriteLayoutKey(UiChangeKey& key) const override;

 private:
  glm::vec2 AnchorReference(const UiRect& parentRect) const;
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 lastLocal_{0.0f};  // what the layout last wrote into localPosition
  glm::vec2 lastReference_{0.0f};
  bool placed_ = false;
};

}  // namespace eng
