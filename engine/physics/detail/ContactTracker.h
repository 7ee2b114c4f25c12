#pragma once
// Turns the touching pairs that Bullet's contact manifolds show after each step into enter, stay
// and exit calls on both sides: the collider's own events and the PhysicsListener components of
// its object (and of its body's object). Calls are queued and delivered in order; a callback that
// disables or destroys a collider gets its exits delivered in the same round, and no enter or
// stay is delivered for a pair that has ended meanwhile.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace eng::detail {

class BulletScene;
struct ColliderState;

class ContactTracker {
 public:
  explicit ContactTracker(BulletScene& scene) : scene_(scene) {}

  void Update();
  // A collider left the world: its pairs end (with exits when `notify`).
  void Forget(std::uint32_t serial, bool notify);
  void Clear();
  int pairCount() const { return static_cast<int>(pairs_.size()); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Handle<Collider> a, b;  // a has the lower serial
    Handle<GameObject> bodyA, bodyB;
    bool trigger = false;
  };
  struct RawPoint {
    glm::vec3 point;
    glm::vec3 normalTowardA;
    float separation;
    float impulse;
  };
  struct Touch {
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    bool trigger = false;
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};  // going into the step
    std::vector<RawPoint> points;
  };
  struct Pending {
    Kind kind;
    bool trigger;
    std::uint64_t key;
    Handle<Collider> self, other;
    Handle<GameObject> bodyObject;
    std::shared_ptr<Collision> collision;
  };

  void Gather(std::map<std::uint64_t, Touch>& out) const;
  void Enqueue(Kind kind, std::uint64_t key, const Pair& pair, const Touch* touch);
  std::shared_ptr<Collision> MakeCollision(Collider* self, Collider* other, const Touch* touch, bool selfIsA) const;
  void Flush();
  void Deliver(const Pending& p);
  void Notify(GameObject* target, const Pending& p, Collider* other);

  BulletScene& scene_;
  std::map<std::uint64_t, Pair> pairs_;
  std::vector<Pending> pending_;
  bool flushing_ = false;
};

}  // namespace eng::detail
