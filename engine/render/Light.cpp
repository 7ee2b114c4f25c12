/*
 * Keeps enabled lights in the render registry, and finds the key light by scanning that list for
 * the strongest one that shines.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

glm::vec3 Light::direction() const { return gameObject()->transform().forward(); }

bool Light::IsShining() const {
  return enabled() && !isDestroying() && gameObject()->activeInHierarchy() && intensity > 0.0f;
}

void Light::OnEnable() { RenderRegistry::Of(runtime()).lights.Add(this, renderSlot_); }
void Light::OnDisable() { renderSlot_.Leave(); }

Light* Light::FindKeyLight(Runtime& runtime) {
  Light* best = nullptr;
  for (Light* l : RenderRegistry::Of(runtime).lights.items()) {
    // The comparison is strict, so of equally strong lights the first in the list is kept.
    if (l->IsShining() && (!best || l->intensity > best->intensity)) best = l;
  }
  return best;
}

}  // namespace eng
