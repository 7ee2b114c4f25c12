#pragma once
// A sphere swept along a line against one triangle, solved exactly (face, then edges and
// corners). Mesh colliders use it for sphere casts: Bullet's general convex cast gets there by
// iterating and costs many times more per triangle.
#include <glm/glm.hpp>

namespace eng::detail {

struct SweepContact {
  float t = 0.0f;          // distance the centre travelled
  glm::vec3 point{0.0f};   // on the triangle
  glm::vec3 normal{0.0f};  // from the triangle towards the sphere
};

enum class SweepResult { Miss, Hit, StartsInside };

// Centre `from`, unit direction `dir`, travelling at most `length`; radius `r` > 0.
SweepResult SweepSphereTriangle(const glm::vec3& from, const glm::vec3& dir, float length, float r,
                                const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, SweepContact& out);

// The point of triangle abc nearest to p.
glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

}  // namespace eng::detail
