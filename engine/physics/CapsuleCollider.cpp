/*
 * Fills a shape description from defaults, then sets the capsule's kind and dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

namespace eng {

void CapsuleCollider::Describe(ShapeDesc& out) const {
  out = {};
  out.kind = ShapeKind::Capsule;
  out.radius = radius;
  out.height = height;
  out.direction = direction;
}

}  // namespace eng
