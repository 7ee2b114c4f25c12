#pragma once
// A contact between two solid colliders, as seen from one of them: OnCollisionEnter/Stay/Exit
// hand it to the components of each side.
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};   // between the two surfaces
  glm::vec3 normal{0.0f};  // away from the other collider, towards this one
  float separation = 0.0f; // negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* thisCollider = nullptr;
  Collider* collider = nullptr;        // the other one
  Rigidbody* rigidbody = nullptr;      // the other one's body (null for a static collider)
  glm::vec3 relativeVelocity{0.0f};    // this side's velocity minus the other's, going into the step
  glm::vec3 impulse{0.0f};             // total impulse the contact gave this side in the step
  std::vector<ContactPoint> contacts;  // empty on exit

  GameObject* gameObject() const;      // the other one's object
  Transform* transform() const;
};

}  // namespace eng
