/*
 * Gives components a static way into the physics of the current runtime, so they need no reference
 * to the system. Casts come in nearest-hit and all-hits forms and share their defaults: unlimited
 * distance, the default raycast layers and the system's own trigger setting. Results carry raw
 * Collider pointers that the caller does not own.
 */
#pragma once
// The physics of the current runtime, as the game's components reach it:
//
//   eng::RaycastHit hit;
//   if (eng::Physics::SphereCast(tip.position(), radius, tip.forward(), hit, eng::kInfiniteDistance,
//                                eng::LayerMask::GetMask({"Paintable"}))) {
//     paint(hit.textureCoord);
//   }
//
// Every call works on PhysicsSystem of Runtime::Current(), installing it on first use.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace eng {

class Collider;
class Runtime;

class Physics {
 public:
  // Adds the physics system to the runtime's World once and answers it.
  static PhysicsSystem& Install(Runtime& runtime);
  // The reference belongs to the current runtime's World, so fetch it again rather than keeping it
  // across runtimes.
  static PhysicsSystem& Current();

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  // Needed before a query only when autoSyncTransforms is off; otherwise queries sync by
  // themselves.
  static void SyncTransforms();
  // Passing false for ignore lets the two layers collide again.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

  // Test the return value before reading hit. The default mask leaves out layer 2, "Ignore
  // Raycast".
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                      int layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfiniteDistance, int layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // An empty vector means nothing was hit.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                            int layerMask = LayerMask::kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Mind the order here: the radius sits between origin and direction, while the Ray overload
  // takes it after the ray.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfiniteDistance, int layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                         int layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfiniteDistance,
                                               int layerMask = LayerMask::kDefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Unlike the casts, this defaults to every layer, so "Ignore Raycast" objects are included
  // unless a mask excludes them.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius,
                                              int layerMask = LayerMask::kEverything,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace eng
