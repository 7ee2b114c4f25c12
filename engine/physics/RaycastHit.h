#pragma once
// What a ray or sphere cast found.
#include <glm/glm.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};   // where the ray (or the swept sphere) touches the surface
  glm::vec3 normal{0.0f};  // surface normal there, facing the caster
  float distance = 0.0f;   // how far the ray origin (or the sphere's centre) travelled
  Collider* collider = nullptr;
  // Mesh colliders that are not convex: the triangle hit (index into the mesh's triangles, all
  // submeshes in order), the weights of its three corners at the hit point, and the uv there
  // (zero when the mesh has no uvs). -1 / zero for every other collider.
  int triangleIndex = -1;
  glm::vec3 barycentricCoordinate{0.0f};
  glm::vec2 textureCoord{0.0f};

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace eng
