#pragma once
// The single pointer (mouse = finger) turned into UI events: press, click, drag (see
// PointerHandler for the rules).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Input;
class UiTree;

class UiPointer {
 public:
  float dragThreshold = 10.0f;  // pixels the finger moves before a drag starts

  // Reads the frame's pointer state and sends the events.
  void Process(const Input& input, const UiTree& tree);
  // Ends the current touch without a click (the UI went away, the app lost focus).
  void Cancel();
  bool pressed() const { return pressed_; }
  bool dragging() const { return data_.dragging; }
  GameObject* pressedObject() const { return pressedObject_.get(); }

  // The first handler of the kind from `object` up through its parents.
  static Component* FindHandler(GameObject* object, bool drag);

 private:
  void Press(glm::vec2 pos, const UiTree& tree);
  void Move(glm::vec2 pos, const UiTree& tree);
  void Release(glm::vec2 pos, const UiTree& tree);
  void Reset();
  static PointerHandler* Usable(const Handle<Component>& handle);
  bool InsidePressed(GameObject* hit) const;

  bool pressed_ = false;
  PointerEventData data_;
  Handle<Component> press_;
  Handle<Component> drag_;
  Handle<GameObject> pressedObject_;
};

}  // namespace eng
