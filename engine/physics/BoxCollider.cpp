/*
 * Fills a shape description from defaults, so only box fields are set.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::Describe(ShapeDesc& out) const {
  out = {};
  out.kind = ShapeKind::Box;
  out.size = size;
}

}  // namespace eng
