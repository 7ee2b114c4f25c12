#pragma once
// The physics side of one enabled Rigidbody.
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/detail/ObjectLink.h"
#include "engine/physics/detail/PoseSnapshot.h"

namespace eng {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace eng

namespace eng::detail {

class BulletScene;
struct ColliderState;

struct BodyState {
  BulletScene* scene = nullptr;
  Rigidbody* owner = nullptr;
  GameObject* go = nullptr;  // the owner's object and transform, which never change
  Transform* transform = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // its solid colliders, in `parts` order
  btEmptyShape empty;                         // the shape while it has none
  std::vector<ColliderState*> parts;
  std::vector<ColliderState*> riders;  // triggers that move with it
  ObjectLink link;
  bool inWorld = false;
  bool shapeDirty = true;
  bool hasConcavePart = false;
  // Centre of mass relative to the object, in the object's rotated frame (world units).
  glm::vec3 com{0.0f};
  int layer = 0;
  PoseSnapshot snapshot;
  std::optional<glm::vec3> targetPosition;
  std::optional<glm::quat> targetRotation;
  bool movedThisStep = false;
  // Its velocity going into the last step: what a collision reports as the speed of impact.
  glm::vec3 velocityBeforeStep{0.0f};
};

}  // namespace eng::detail
