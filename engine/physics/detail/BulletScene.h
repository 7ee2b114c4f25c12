#pragma once
// The Bullet side of one physics world: the dynamics world, the colliders and bodies that joined
// it, keeping them in step with their objects, stepping, writing poses back, and handing contacts
// and queries to ContactTracker and SceneQueries. Only engine/physics .cpp files include this.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace eng {
class Collider;
class Rigidbody;
struct RaycastHit;
}  // namespace eng

namespace eng::detail {

class ContactTracker;
class SceneQueries;
class PairFilter;

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Components joining and leaving (OnEnable / OnDisable).
  void AddCollider(Collider& collider);
  // `notify`: raise exit for the contacts it was in (not from a destructor).
  void RemoveCollider(Collider& collider, bool notify = true);
  void AddBody(Rigidbody& body);
  // `reattach`: its colliders become static (or join a body further up) at once.
  void RemoveBody(Rigidbody& body, bool reattach = true);
  // A Rigidbody setting changed; `rebuild` for changes of kind (kinematic or not).
  void BodySettingsChanged(BodyState& body, bool rebuild);
  // The body's object was moved by its Rigidbody: put the body there now.
  void TeleportToObject(BodyState& body);

  Rigidbody* BodyOf(const ColliderState& collider) const;
  Bounds BoundsOf(const ColliderState& collider) const;
  bool RaycastOne(ColliderState& collider, const Ray& ray, float maxDistance, RaycastHit& hit);

  // Takes in moved transforms, changed shapes, layers and meshes. Before a step (`forStep`) it
  // also re-resolves which body each collider belongs to and applies kinematic moves.
  void Sync(bool forStep);
  void Step(float dt);

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  bool ShouldPair(const ObjectLink& a, const ObjectLink& b) const;

  btDiscreteDynamicsWorld& world() { return *world_; }
  btBroadphaseInterface& broadphase() { return *broadphase_; }
  ContactTracker& contacts() { return *contacts_; }
  SceneQueries& queries() { return *queries_; }

  struct Part {
    ColliderState* collider;
    btCollisionObject* object;
    btTransform world;
  };
  // The colliders a collision object in the world stands for, with their world transforms.
  void PartsOf(const btCollisionObject& object, std::vector<Part>& out) const;
  btTransform PartTransform(const ColliderState& collider) const;
  btCollisionObject* ObjectOf(const ColliderState& collider) const;
  // Which collider of an object a contact point belongs to.
  ColliderState* ResolvePart(const btCollisionObject& object, int childIndex, const btVector3& point) const;

  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  void Attach(ColliderState& c, BodyState* body);
  void Detach(ColliderState& c);
  BodyState* FindBody(const Collider& collider) const;
  ColliderShape::Change UpdateShape(ColliderState& c);
  void SyncCollider(ColliderState& c);
  void SyncBody(BodyState& b, bool forStep);
  void RebuildBody(BodyState& b);
  void ApplySettings(BodyState& b);
  void ApplyGravity(BodyState& b);
  void WriteBack();
  void Refilter();

  void AddObject(ColliderState& c);
  void RemoveObject(ColliderState& c);
  void MoveObject(ColliderState& c);
  void WakeAround(const btVector3& lo, const btVector3& hi);

  btTransform PartWorldFromObject(const ColliderState& c) const;
  btTransform BodyFrameFromObject(const BodyState& b) const;
  void Teleport(BodyState& b, const btTransform& frame);
  const std::string& Who(const ColliderState& c) const;

  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<SceneQueries> queries_;

  std::vector<std::unique_ptr<ColliderState>> colliders_;
  std::vector<std::unique_ptr<BodyState>> bodies_;
  std::uint32_t nextSerial_ = 0;
  std::array<std::uint32_t, 32> collides_{};  // bit b of entry a: layers a and b collide
  bool refilter_ = false;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  float stepLength_ = 0.02f;
};

}  // namespace eng::detail
