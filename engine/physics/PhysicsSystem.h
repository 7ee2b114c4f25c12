#pragma once
// The physics world of one runtime: a frame system that steps the simulation once per fixed
// step (0.02 s, right after the components' FixedUpdate), then reports contacts. It also answers
// the queries. Colliders and bodies join it when they are enabled; Physics::Install adds it to
// the World (on first use if nobody did).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace eng {

class Collider;
namespace detail {
class BulletScene;
}

class PhysicsSystem : public FrameSystem {
 public:
  explicit PhysicsSystem(Time& time);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void FixedStep() override;
  // One step of dt seconds (FixedStep runs it with the fixed step length).
  void Simulate(float dt);
  // Takes in every transform, shape and mesh change now (queries do this themselves while
  // autoSyncTransforms is on).
  void SyncTransforms();

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& g);
  // Queries see objects moved since the last step (costs a walk over the colliders per query).
  bool autoSyncTransforms = true;
  // Whether queries report triggers when they say QueryTriggerInteraction::UseGlobal.
  bool queriesHitTriggers = true;

  // Layers whose objects pass through each other (queries are not affected).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // The nearest hit along the ray within maxDistance. The ray's direction need not be unit.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance,
               int layerMask = LayerMask::kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // One hit per collider, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                     int layerMask = LayerMask::kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere of `radius` swept along the ray; colliders it overlaps where it starts are not
  // reported.
  bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                  int layerMask = LayerMask::kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfiniteDistance,
                                        int layerMask = LayerMask::kDefaultRaycastLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere.
  std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius,
                                       int layerMask = LayerMask::kEverything,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  int colliderCount() const;
  int bodyCount() const;
  std::int64_t stepCount() const { return steps_; }

  detail::BulletScene& scene() { return *scene_; }

 private:
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

  Time& time_;
  std::unique_ptr<detail::BulletScene> scene_;
  std::int64_t steps_ = 0;
};

}  // namespace eng
