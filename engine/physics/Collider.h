#pragma once
// Base of the collision volumes. A collider follows its object's transform (position, rotation and
// scale, read before every physics step and before every query) and takes the object's layer.
// With a Rigidbody on its object or an ancestor it moves with that body; without one it is
// static (moving its transform moves it, no velocity). A trigger collider never pushes anything:
// it only reports what enters it (see PhysicsListener).
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Mesh;
class Rigidbody;
namespace detail {
class BulletScene;
struct ColliderState;
}  // namespace detail

class Collider : public Component {
 public:
  enum class ShapeKind { Box, Sphere, Capsule, Mesh };
  // The shape in the collider's own space, before the object's scale.
  struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{1.0f};   // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    const Mesh* mesh = nullptr;
    bool convex = false;
    bool operator==(const ShapeDesc&) const = default;
  };

  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // offset of the shape in the object's space (scaled with it)
  float friction = 0.6f;
  float bounciness = 0.0f;

  // The same contacts that PhysicsListener components on the object receive, for code elsewhere.
  Event<Collider*> onTriggerEnter;
  Event<Collider*> onTriggerStay;
  Event<Collider*> onTriggerExit;
  Event<const Collision&> onCollisionEnter;
  Event<const Collision&> onCollisionStay;
  Event<const Collision&> onCollisionExit;

  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  int layer() const;
  // The body this collider moves with (null when static or not in a physics world).
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty (zero size at the object) when not in a world.
  Bounds bounds() const;
  // Casts against this collider alone.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  virtual void Describe(ShapeDesc& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::BulletScene;
  detail::ColliderState* state_ = nullptr;
};

}  // namespace eng
