/*
 * Drives one BulletScene: fixed steps advance it, and queries read it through its SceneQueries.
 * Each query first syncs moved transforms if autoSyncTransforms is on, then resolves the trigger
 * setting and passes it on with the layer mask. Ray and sphere casts share one Cast routine, told
 * apart by radius and by which output pointer is set.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/SceneQueries.h"

namespace eng {

// Time is held by reference, so it must outlive this system.
PhysicsSystem::PhysicsSystem(Time& time) : time_(time), scene_(std::make_unique<detail::BulletScene>()) {}
// Defined here because destroying the unique_ptr needs the complete BulletScene type, which the
// header only declares.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep() { Simulate(time_.fixedDeltaTime); }

void PhysicsSystem::Simulate(float dt) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // lengths; steps_ then stays unchanged.
  if (!(dt > 0.0f)) return;
  scene_->Step(dt);
  ++steps_;
}

void PhysicsSystem::SyncTransforms() { scene_->Sync(false); }

glm::vec3 PhysicsSystem::gravity() const { return scene_->gravity(); }
void PhysicsSystem::SetGravity(const glm::vec3& g) { scene_->SetGravity(g); }

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) { scene_->IgnoreLayerCollision(a, b, ignore); }
// The scene stores the opposite sense, whether layers collide, hence the negation.
bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const { return !scene_->LayersCollide(a, b); }

bool PhysicsSystem::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    // Leaves the switch to use queriesHitTriggers; Ignore and Collide override that flag for a
    // single query.
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers;
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers) {
  if (autoSyncTransforms) scene_->Sync(false);
  // Radius 0 makes the shared cast a plain ray; passing &hit without a list asks for a single hit.
  return scene_->queries().Cast(ray, 0.0f, maxDistance, {layerMask, HitsTriggers(triggers)}, &hit, nullptr);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  if (autoSyncTransforms) scene_->Sync(false);
  std::vector<RaycastHit> hits;
  // A list in place of the single hit collects one result per collider.
  scene_->queries().Cast(ray, 0.0f, maxDistance, {layerMask, HitsTriggers(triggers)}, nullptr, &hits);
  return hits;
}

bool PhysicsSystem::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers) {
  if (autoSyncTransforms) scene_->Sync(false);
  return scene_->queries().Cast(ray, radius, maxDistance, {layerMask, HitsTriggers(triggers)}, &hit, nullptr);
}

std::vector<RaycastHit> PhysicsSystem::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                                     QueryTriggerInteraction triggers) {
  if (autoSyncTransforms) scene_->Sync(false);
  std::vector<RaycastHit> hits;
  scene_->queries().Cast(ray, radius, maxDistance, {layerMask, HitsTriggers(triggers)}, nullptr, &hits);
  return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) {
  // Syncing comes first, or a collider moved since the last step would be tested at its old place.
  if (autoSyncTransforms) scene_->Sync(false);
  return scene_->queries().Overlap(position, radius, {layerMask, HitsTriggers(triggers)});
}

int PhysicsSystem::colliderCount() const { return scene_->colliderCount(); }
int PhysicsSystem::bodyCount() const { return scene_->bodyCount(); }

}  // namespace eng
