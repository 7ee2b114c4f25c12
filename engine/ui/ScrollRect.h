#pragma once
// A scroll view: its content (a child of the viewport, usually with a layout group and a size
// fitter) follows the finger on the allowed axes, keeps moving after a flick (inertia), and
// springs back (Elastic) or stops (Clamped) at the ends. Normalised positions run 0..1:
// horizontal 0 = the left end shown, vertical 1 = the top shown.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll view's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Event<glm::vec2> onValueChanged;  // normalised position

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);
  // Back to the start of the list (left end, top), with no movement left.
  void ScrollToStart();
  void StopMovement() { velocity_ = {0.0f, 0.0f}; }
  glm::vec2 velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  UiRect ViewBounds() const;
  UiRect ContentBounds() const;  // in the viewport's space, at least as big as the view
  // Offset that brings the content, moved by `delta`, back inside the allowed range.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  glm::vec2 PointerInView(glm::vec2 screen) const;
  float SetAxis(float value, int axis);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 previousPosition_{0.0f};
};

}  // namespace eng
