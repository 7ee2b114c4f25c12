#pragma once
// Touch events the UI system sends to components on UI objects. A component takes part by also
// deriving from PointerHandler and saying which events it handles; the system sends each event
// to the first handler found from the touched graphic up through its parents.
//
//   press:  OnPointerDown when the finger goes down, OnPointerInside while it moves on or off,
//           OnPointerUp when it lifts, then OnPointerClick if it lifted over the same handler
//           and no drag started;
//   drag:   OnBeginDrag once the finger has moved past the drag threshold, OnDrag every frame
//           it moves, OnEndDrag when it lifts. A drag that starts cancels the press (a list
//           being scrolled doesn't click the button under the finger).
#include <glm/vec2.hpp>

namespace eng {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};          // since the last event
  bool dragging = false;
  bool eligibleForClick = false;
  GameObject* pressedObject = nullptr;  // the graphic touched when the finger went down
  GameObject* currentObject = nullptr;  // the graphic under the finger now (may be null)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerInside(bool /*inside*/) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace eng
