/*
 * Turns mouse state into press, drag and click callbacks on UI components. Process runs one
 * gesture at a time: Press raycasts and picks the handlers, Move reports motion and may start a
 * drag, and Release ends the gesture and decides on the click. The handlers are held as handles
 * and checked through Usable before use, because a callback may disable or hide its own object.
 */
#include "engine/ui/UiPointer.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UiTree.h"

namespace eng {

Component* UiPointer::FindHandler(GameObject* object, bool drag) {
  // Climbs from the hit object to the root, so a touch on a label reaches the button around it.
  // The nearest enabled handler of the wanted sort wins.
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (!c->enabled()) continue;
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && (drag ? h->HandlesDrag() : h->HandlesPress())) return c.get();
    }
  }
  return nullptr;
}

PointerHandler* UiPointer::Usable(const Handle<Component>& handle) {
  Component* c = handle.get();
  if (!c || !c->enabled() || c->isDestroying() || !c->gameObject()->activeInHierarchy()) return nullptr;
  return dynamic_cast<PointerHandler*>(c);
}

bool UiPointer::InsidePressed(GameObject* hit) const {
  Component* c = press_.get();
  return c && hit && hit->transform().IsChildOf(&c->gameObject()->transform());
}

void UiPointer::Process(const Input& input, const UiTree& tree) {
  const glm::vec2 pos = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    if (pressed_) Release(pos, tree);  // a press we never saw end
    Press(pos, tree);
  } else if (pressed_ && input.GetMouseButton()) {
    Move(pos, tree);
  }
  if (input.GetMouseButtonUp() && pressed_) {
    // A last move first, so that motion in the final frame counts: it can still begin a drag and
    // so cancel the click.
    Move(pos, tree);
    Release(pos, tree);
  }
}

void UiPointer::Press(glm::vec2 pos, const UiTree& tree) {
  GameObject* hit = tree.Raycast(pos);
  pressed_ = true;
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = pos;
  data_.eligibleForClick = true;
  data_.pressedObject = data_.currentObject = hit;
  pressedObject_ = hit;
  // Press and drag handlers are looked up separately and may be different components, such as a
  // button inside a scrolling list.
  press_ = FindHandler(hit, false);
  drag_ = FindHandler(hit, true);
  if (PointerHandler* h = Usable(press_)) {
    h->OnPointerDown(data_);
    h->OnPointerInside(true);
  }
}

void UiPointer::Move(glm::vec2 pos, const UiTree& tree) {
  GameObject* hit = tree.Raycast(pos);
  data_.delta = pos - data_.position;
  data_.position = pos;
  data_.pressedObject = pressedObject_.get();
  data_.currentObject = hit;
  // Measured from where the press began, not from the last position, so slow motion adds up. From
  // (100, 100) to (103, 104) is 5 pixels, which starts a drag when dragThreshold is 5 or less.
  if (!data_.dragging && drag_.get() && glm::length(pos - data_.pressPosition) >= dragThreshold) {
    if (PointerHandler* d = Usable(drag_)) {
      data_.dragging = true;
      d->OnBeginDrag(data_);
      // When one component handles both, its press goes on and a click stays possible.
      if (press_.get() != drag_.get()) {
        // The drag takes the touch: the press ends without a click.
        if (PointerHandler* p = Usable(press_)) p->OnPointerUp(data_);
        press_ = nullptr;
        data_.eligibleForClick = false;
      }
    }
  }
  if (data_.dragging) {
    // Also runs in the move that began the drag, so OnBeginDrag is followed at once by the first
    // OnDrag.
    if (PointerHandler* d = Usable(drag_)) d->OnDrag(data_);
  }
  if (PointerHandler* p = Usable(press_)) p->OnPointerInside(InsidePressed(hit));
}

void UiPointer::Release(glm::vec2 pos, const UiTree& tree) {
  GameObject* hit = tree.Raycast(pos);
  data_.position = pos;
  data_.currentObject = hit;
  data_.pressedObject = pressedObject_.get();
  // A click needs the release to find the same handler as the press, though the object hit may be
  // another one below it.
  PointerHandler* p = Usable(press_);
  if (p) p->OnPointerUp(data_);
  // Re-check after OnPointerUp: the handler may have hidden itself.
  if (p && data_.eligibleForClick && Usable(press_) && FindHandler(hit, false) == press_.get()) p->OnPointerClick(data_);
  if (data_.dragging) {
    if (PointerHandler* d = Usable(drag_)) d->OnEndDrag(data_);
  }
  Reset();
}

void UiPointer::Cancel() {
  if (pressed_) {
    // Ends the press and any drag for their handlers, but never sends a click.
    if (PointerHandler* p = Usable(press_)) p->OnPointerUp(data_);
    if (data_.dragging) {
      if (PointerHandler* d = Usable(drag_)) d->OnEndDrag(data_);
    }
  }
  Reset();
}

void UiPointer::Reset() {
  pressed_ = false;
  press_ = nullptr;
  drag_ = nullptr;
  pressedObject_ = nullptr;
  data_ = PointerEventData{};
}

}  // namespace eng
