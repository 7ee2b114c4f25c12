/*
 * Describes a mesh collider's shape, lending the mesh as raw pointer.
 */
#include "engine/physics/MeshCollider.h"

namespace eng {

void MeshCollider::Describe(ShapeDesc& out) const {
  out = {};
  out.kind = ShapeKind::Mesh;
  out.mesh = sharedMesh.get();
  out.convex = convex;
}

}  // namespace eng
