#pragma once
// The physics side of one enabled Collider.
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/detail/ColliderShape.h"
#include "engine/physics/detail/ObjectLink.h"
#include "engine/physics/detail/PoseSnapshot.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace eng::detail {

class BulletScene;
struct BodyState;

struct ColliderState {
  BulletScene* scene = nullptr;
  Collider* owner = nullptr;
  GameObject* go = nullptr;        // the owner's object and transform, which never change
  Transform* transform = nullptr;
  std::uint32_t serial = 0;  // unique in the scene, never reused

  ColliderShape shape;
  // Its own collision object while it is static or a trigger; solid colliders of a body are a
  // part of the body's compound instead.
  std::unique_ptr<btCollisionObject> object;
  ObjectLink link;
  BodyState* body = nullptr;  // the body it is part of (solid) or rides on (trigger)
  int childIndex = -1;        // in the body's compound
  bool trigger = false;
  bool warnedConcave = false;

  PoseSnapshot snapshot;
  glm::vec3 scale{1.0f};
  glm::vec3 center{0.0f};
  bool poseDirty = true;
};

}  // namespace eng::detail
