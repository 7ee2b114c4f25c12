#include "engine/core/Ref.h"

namespace eng {

namespace detail {
constinit thread_local RefWatch* refWatch = nullptr;

void RefCopied(void** slot) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Copied(slot);
}
void RefMade(void** slot) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Made(slot);
}
void RefDropped(void** slot) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Dropped(slot);
}
void HandleCopied(HandleSlot* handle) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Copied(handle);
}
void HandleMade(HandleSlot* handle) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Made(handle);
}
void HandleDropped(HandleSlot* handle) {
  for (RefWatch* w = refWatch; w; w = w->outer_) w->Dropped(handle);
}
}  // namespace detail

RefWatch::RefWatch() : outer_(detail::refWatch) { detail::refWatch = this; }

RefWatch::~RefWatch() {
  // Watches close in the reverse order of opening (they live on the stack).
  detail::refWatch = outer_;
}

}  // namespace eng
