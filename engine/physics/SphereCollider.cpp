/*
 * Describes the collider to the physics scene as a sphere shape.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

void SphereCollider::Describe(ShapeDesc& out) const {
  out = {};
  out.kind = ShapeKind::Sphere;
  out.radius = radius;
}

}  // namespace eng
