#pragma once
// Small lookups the meta screens (tools, collection) share when they fill in the rows and blocks
// their builders made: a child by name and one of its components, null-safe all the way.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace meta_screen {

inline eng::GameObject* Child(eng::GameObject* o, const char* name) {
  if (!o) return nullptr;
  eng::Transform* t = o->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

template <class C>
C* ChildComponent(eng::GameObject* o, const char* name) {
  eng::GameObject* c = Child(o, name);
  return c ? c->GetComponent<C>() : nullptr;
}

}  // namespace meta_screen
