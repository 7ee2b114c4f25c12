/*
 * Forwards static physics calls to the PhysicsSystem of the current runtime. Each call goes
 * through Current, which goes through Install, so even reading gravity can create the system. No
 * state is kept here: settings and scene belong to the system found in the World.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"

namespace eng {

// Looks the system up before creating one, so repeated calls share a single scene. Colliders and
// rigidbodies also come through here when enabled, which is why either may be the first to install
// it.
PhysicsSystem& Physics::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<PhysicsSystem>()) return *existing;
  // The World walks a copy of its systems, so this is safe from inside a frame.
  auto system = std::make_shared<PhysicsSystem>(world.time());
  world.AddSystem(system);
  return *system;
}

// Resolves the runtime afresh on each call, so nothing stale is held when the current runtime
// changes.
PhysicsSystem& Physics::Current() { return Install(Runtime::Current()); }

glm::vec3 Physics::gravity() { return Current().gravity(); }
void Physics::SetGravity(const glm::vec3& g) { Current().SetGravity(g); }
void Physics::SyncTransforms() { Current().SyncTransforms(); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Current().IgnoreLayerCollision(a, b, ignore); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

// Packs origin and direction into a Ray; the direction goes through unnormalized, as the system
// accepts any length.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Current().Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

// Same sweep as the Ray overload, with the arguments reordered: the system takes the ray first,
// then the radius.
bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Current().SphereCast(Ray{origin, direction}, radius, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  return Current().SphereCast(ray, radius, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
  return Current().SphereCastAll(ray, radius, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return Current().OverlapSphere(position, radius, layerMask, triggers);
}

}  // namespace eng
