#pragma once
// The Bullet shape of one collider, built from its description and its object's scale (baked in,
// so the shape is in "scaled local" space). Mesh shapes keep their own copy of the vertices;
// when only vertex positions change they are refitted in place (the BVH is refitted, nothing is
// rebuilt), otherwise the shape is rebuilt. A replaced shape is kept until the owner has
// detached it from Bullet (ReleaseRetired).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace eng::detail {

class ColliderShape {
 public:
  enum class Change { None, Refit, Rebuilt };

  ColliderShape();
  ~ColliderShape();
  ColliderShape(const ColliderShape&) = delete;
  ColliderShape& operator=(const ColliderShape&) = delete;

  Change Update(const Collider::ShapeDesc& desc, bool forceConvex, const glm::vec3& scale, std::string_view who);
  btCollisionShape* get() const { return shape_.get(); }
  // Exact triangles (a non-convex mesh): hits carry triangle details.
  bool isTriangleMesh() const { return triangleMesh_; }
  // Rough volume, for weighting the centre of mass of a body made of several colliders.
  float volume() const { return volume_; }
  void ReleaseRetired();

  // Corner weights and uv at a point (scaled local space) near triangle `triangle`. The point is
  // taken to its closest point on the triangle first.
  bool TriangleHit(int triangle, const btVector3& localPoint, const Mesh* mesh, glm::vec3& barycentric,
                   glm::vec2& uv) const;

 private:
  void Build(const Collider::ShapeDesc& desc, bool convex, const glm::vec3& scale, std::string_view who);
  void BuildPrimitive(const Collider::ShapeDesc& desc, const glm::vec3& scale);
  bool BuildTriangleMesh(const Mesh& mesh, const glm::vec3& scale, std::string_view who);
  bool BuildHull(const Mesh& mesh, const glm::vec3& scale, std::string_view who);
  bool Refit(const Mesh& mesh, std::string_view who);
  bool CopyVertices(const Mesh& mesh, const glm::vec3& scale, btVector3& lo, btVector3& hi, std::string_view who);
  bool CollectTriangles(const Mesh& mesh, std::vector<int>& out, std::string_view who) const;
  bool SameTriangles(const Mesh& mesh) const;
  void Retire();

  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
  std::vector<btScalar> vertices_;  // x, y, z per vertex, scaled
  std::vector<int> indices_;        // three per triangle, every submesh in order
  bool triangleMesh_ = false;
  float volume_ = 0.0f;

  struct Retired {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
  };
  std::vector<Retired> retired_;

  Collider::ShapeDesc built_;
  bool builtConvex_ = false;
  glm::vec3 builtScale_{1.0f};
  std::uint64_t meshVersion_ = 0;
};

}  // namespace eng::detail
