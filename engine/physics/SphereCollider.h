#pragma once
// A sphere collider. A non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

  float radius = 0.5f;

  void Describe(ShapeDesc& out) const override;
};

}  // namespace eng
