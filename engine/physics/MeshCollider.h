#pragma once
// A collider shaped like a mesh. It watches the mesh's version: when code rewrites the vertices
// (a deforming blob, a surface filed down) the collider takes the new shape before the next step or
// query. A changed triangle list rebuilds it; moved vertices only refit it.
//
// Not convex: exact triangles, hits report the triangle, its corner weights and the uv; static
// or on a kinematic body only. Convex: the hull of the vertices, for bodies that move freely (a
// non-convex mesh on a non-kinematic body collides as its hull, with a log line).
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<Mesh> mesh, bool isConvex = false)
      : sharedMesh(std::move(mesh)), convex(isConvex) {}

  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;

  void Describe(ShapeDesc& out) const override;
};

}  // namespace eng
