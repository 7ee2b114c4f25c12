/*
 * Puts a Bullet rigid body behind a component that is usable before it joins a scene. Settings
 * live in settings_ and are pushed to the scene when they change; state_ exists only while the
 * body is in a scene. Without it, velocities are held in pending fields and moves go straight to
 * the transform, while forces are dropped. Setters that cause motion also activate the body, since
 * Bullet does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"

namespace eng {

using detail::ToBt;
using detail::ToGlm;

// Only the settings are taken over; the other body's scene state and pending velocities are not.
Rigidbody::Rigidbody(const Rigidbody& other) : ComponentOf<Rigidbody>(other), settings_(other.settings_) {}

Rigidbody::~Rigidbody() {
  // Normally gone already (OnDisable); its object may be half torn down now, so its colliders
  // are not looked at: the next step finds them a place.
  if (state_) state_->scene->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() { Physics::Install(runtime()).scene().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (state_) state_->scene->RemoveBody(*this);
}

// Outside a scene the new value simply waits in settings_.
void Rigidbody::SettingsChanged() {
  if (state_) state_->scene->BodySettingsChanged(*state_, false);
}

void Rigidbody::SetMass(float value) {
  // Kept above zero because Bullet treats zero mass as a static body: 0 or -3 becomes 1e-7.
  settings_.mass = std::max(value, 1e-7f);
  SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
  settings_.drag = std::max(value, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float value) {
  settings_.angularDrag = std::max(value, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
  settings_.useGravity = value;
  SettingsChanged();
  // A body asleep without gravity would otherwise keep hanging where it is.
  if (value) WakeUp();
}

void Rigidbody::SetKinematic(bool value) {
  // Leaving early on no change matters: setting true twice must not repeat the switch in the
  // scene.
  if (settings_.isKinematic == value) return;
  settings_.isKinematic = value;
  if (!state_) return;
  btRigidBody& body = *state_->body;
  if (value) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  state_->scene->BodySettingsChanged(*state_, true);
  // Back under simulation, the body is woken so that it reacts at once.
  if (!value) body.activate(true);
}

void Rigidbody::SetConstraints(int value) {
  settings_.constraints = value;
  SettingsChanged();
  if (!state_) return;
  // A frozen axis stops moving at once.
  btRigidBody& body = *state_->body;
  // Read after SettingsChanged, so the factors can reflect the new constraints. A factor of (1, 0,
  // 1) turns velocity (2, -5, 0) into (2, 0, 0).
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  settings_.detection = mode;
  SettingsChanged();
}

glm::vec3 Rigidbody::velocity() const { return state_ ? ToGlm(state_->body->getLinearVelocity()) : pendingVelocity_; }

// Outside a scene the value is stored and velocity() returns it. A kinematic body ignores the
// call; otherwise frozen axes are zeroed by the linear factor.
void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!state_) {
    pendingVelocity_ = v;
    return;
  }
  if (settings_.isKinematic) return;
  state_->body->setLinearVelocity(ToBt(v) * state_->body->getLinearFactor());
  state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return state_ ? ToGlm(state_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!state_) {
    pendingAngularVelocity_ = w;
    return;
  }
  if (settings_.isKinematic) return;
  state_->body->setAngularVelocity(ToBt(w) * state_->body->getAngularFactor());
  state_->body->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  if (!state_) return pendingVelocity_;
  const btRigidBody& body = *state_->body;
  // Bullet wants the offset from the centre of mass in world axes and adds spin cross offset to
  // the linear velocity. Spin (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0).
  return ToGlm(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return state_ ? ToGlm(state_->body->getCenterOfMassPosition()) : transform().position();
}

// The transform is written first because the scene call receives no pose, only the body's state.
void Rigidbody::SetPosition(const glm::vec3& p) {
  transform().SetPosition(p);
  if (state_) state_->scene->TeleportToObject(*state_);
}

void Rigidbody::SetRotation(const glm::quat& q) {
  transform().SetRotation(q);
  if (state_) state_->scene->TeleportToObject(*state_);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!state_) {
    transform().SetPosition(p);
    return;
  }
  // Only records a target, so position() still reads the old place; a second call before the
  // target is used replaces the first.
  state_->targetPosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  if (!state_) {
    transform().SetRotation(q);
    return;
  }
  state_->targetRotation = q;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  // Unlike a velocity, a force given outside a scene is not remembered.
  if (!state_ || settings_.isKinematic) return;
  btRigidBody& body = *state_->body;
  const btVector3 f = ToBt(force);
  const btScalar m = std::max(settings_.mass, 1e-7f);
  // Multiplying by mass cancels Bullet's division by it. For mass 2 and a value of 10 over 0.02 s,
  // the speed changes by 0.1 with Force, 0.2 with Acceleration, 5 with Impulse and 10 with
  // VelocityChange.
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * m); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body.applyCentralImpulse(f * m); break;
  }
  body.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!state_ || settings_.isKinematic) return;
  btRigidBody& body = *state_->body;
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // An angular acceleration whatever the body's inertia: scale by the inertia tensor.
    const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
    // With an inverse inertia of 0.5 the torque doubles, and Bullet's own scaling brings it back
    // to the requested value. A zero determinant has no inverse, so the torque then stays as
    // given.
    if (inverse.determinant() != 0) t = inverse.inverse() * t;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body.applyTorque(t);
  } else {
    body.applyTorqueImpulse(t);
  }
  body.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  if (!state_ || settings_.isKinematic) return;
  btRigidBody& body = *state_->body;
  const btScalar m = std::max(settings_.mass, 1e-7f);
  btVector3 f = ToBt(force);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= m;
  // The offset from the centre of mass sets the turning effect; a push exactly at the centre gives
  // none.
  const btVector3 arm = ToBt(worldPoint) - body.getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body.applyForce(f, arm);
  } else {
    body.applyImpulse(f, arm);
  }
  body.activate(true);
}

bool Rigidbody::IsSleeping() const {
  return state_ && !settings_.isKinematic && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!state_ || settings_.isKinematic) return;
  btRigidBody& body = *state_->body;
  // Cleared so that the body does not resume its old motion when woken.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (state_ && !settings_.isKinematic) state_->body->activate(true);
}

}  // namespace eng
