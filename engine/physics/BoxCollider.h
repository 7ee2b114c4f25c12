#pragma once
// A box collider: `size` along the object's axes, centred at `center`.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& boxSize) : size(boxSize) {}

  glm::vec3 size{1.0f};

  void Describe(ShapeDesc& out) const override;
};

}  // namespace eng
