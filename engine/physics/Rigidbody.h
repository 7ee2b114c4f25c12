#pragma once
// A simulated body. It moves the object it sits on together with the colliders on that object
// and its descendants (solid ones form its shape; triggers ride along). After every physics step
// the simulated pose is written straight to the Transform, so the Transform and the body always
// agree; setting the Transform moves (teleports) the body before the next step or query.
//
// Kinematic bodies are moved by code only: MovePosition/MoveRotation reach the target at the
// next step with the matching velocity, so they push dynamic bodies out of the way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace eng {

namespace detail {
class BulletScene;
struct BodyState;
}  // namespace detail

enum class ForceMode {
  Force,           // mass * distance / time^2, over the step
  Acceleration,    // distance / time^2, over the step, whatever the mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, at once, whatever the mass
};

// Bits for Rigidbody::SetConstraints (world axes), combined with |.
struct RigidbodyConstraints {
  enum : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
  };
};

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);  // settings only; the copy starts at rest
  ~Rigidbody() override;

  float mass() const { return settings_.mass; }
  void SetMass(float value);
  // Linear and angular drag: the share of velocity lost per second (0 = none).
  float drag() const { return settings_.drag; }
  void SetDrag(float value);
  float angularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float value);
  bool useGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return settings_.isKinematic; }
  void SetKinematic(bool value);
  int constraints() const { return settings_.constraints; }
  void SetConstraints(int value);
  CollisionDetectionMode collisionDetectionMode() const { return settings_.detection; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // The body's pose (the object's pose while it is in a world).
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 worldCenterOfMass() const;
  // Teleports: no velocity, nothing is pushed.
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  // Moves there in the next step (kinematic bodies get the velocity of the move; dynamic ones are
  // put there).
  void MovePosition(const glm::vec3& p);
  void MoveRotation(const glm::quat& q);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

  // A body at rest for a while stops being simulated until something touches or moves it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  struct Settings {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
  };
  const Settings& settings() const { return settings_; }

 private:
  friend class detail::BulletScene;
  void SettingsChanged();

  Settings settings_;
  // Velocities given before the body joined a world.
  glm::vec3 pendingVelocity_{0.0f};
  glm::vec3 pendingAngularVelocity_{0.0f};
  detail::BodyState* state_ = nullptr;
};

}  // namespace eng
