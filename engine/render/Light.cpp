#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderQuery.h"

namespace eng {

glm::vec3 Light::direction() const { return gameObject()->transform().forward(); }

bool Light::IsShining() const {
  return enabled() && !isDestroying() && gameObject()->activeInHierarchy() && intensity > 0.0f;
}

Light* Light::FindKeyLight(Runtime& runtime) {
  Light* best = nullptr;
  for (Light* l : RenderQuery::Collect<Light>(runtime)) {
    if (l->IsShining() && (!best || l->intensity > best->intensity)) best = l;
  }
  return best;
}

}  // namespace eng
