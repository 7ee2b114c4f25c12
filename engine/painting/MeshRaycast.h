#pragma once
// Where a ray meets a triangle mesh: the nearest triangle, its barycentric coordinates, the uv
// there and the surface normal. Kept here so painting needs no physics world.
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"

namespace eng {

struct MeshHit {
  float distance = 0.0f;     // along the ray, world units
  glm::vec3 point{0.0f};     // world space
  glm::vec3 normal{0.0f};    // world space, unit; the side the ray came from
  glm::vec3 barycentric{0.0f};  // weights of the triangle's three corners
  glm::vec2 uv{0.0f};
  int triangle = -1;         // index of the triangle within its submesh
  int submesh = -1;
};

class MeshRaycast {
 public:
  // Nearest hit within maxDistance of a mesh drawn with localToWorld. Triangles are hit from
  // both sides unless frontFacesOnly (front = clockwise corners, as the renderer draws).
  static std::optional<MeshHit> Raycast(const Mesh& mesh, const glm::mat4& localToWorld, const Ray& ray,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        bool frontFacesOnly = false);
  // One triangle in a shared space: distance along the ray and barycentric weights.
  static bool IntersectTriangle(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a,
                                const glm::vec3& b, const glm::vec3& c, float& t, glm::vec3& bary);
};

}  // namespace eng
