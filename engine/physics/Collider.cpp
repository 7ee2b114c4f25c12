/*
 * Ties a collider to the physics scene: enabling adds it through Physics::Install, disabling takes
 * it out. While it is in, state_ points at the scene's record and shape queries are forwarded
 * there. Without a record, they fall back to neutral answers.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/ColliderState.h"

namespace eng {

// Copies settings only: state_ keeps its null default and the contact events start without
// subscribers, so the copy must be enabled to join a scene itself.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      center(other.center),
      friction(other.friction),
      bounciness(other.bounciness) {}

Collider::~Collider() {
  // Normally gone already (OnDisable); a collider freed without it leaves quietly.
  if (state_) state_->scene->RemoveCollider(*this, false);
}

const std::string& Collider::tag() const { return gameObject()->tag; }
bool Collider::CompareTag(std::string_view t) const { return gameObject()->CompareTag(t); }
int Collider::layer() const { return gameObject()->layer; }

Rigidbody* Collider::attachedRigidbody() const { return state_ ? state_->scene->BodyOf(*state_) : nullptr; }

Bounds Collider::bounds() const {
  Bounds b;
  b.center = transform().position();
  if (state_) b = state_->scene->BoundsOf(*state_);
  return b;
}

// With no scene record this is false and hit is left untouched.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  return state_ && state_->scene->RaycastOne(*state_, ray, maxDistance, hit);
}

void Collider::OnEnable() { Physics::Install(runtime()).scene().AddCollider(*this); }

void Collider::OnDisable() {
  if (state_) state_->scene->RemoveCollider(*this);
}

}  // namespace eng
