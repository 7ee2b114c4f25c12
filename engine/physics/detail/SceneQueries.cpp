/*
 * Answers queries in two stages: the broadphase gathers objects whose boxes the query meets, then
 * each collider part is tested on its own shape. Cast clips the ray to the world's extent,
 * collects candidates, expands them into parts, filters them, and lets CastPart choose between
 * Bullet's ray test, a mesh sweep and Bullet's convex sweep. CastCollider goes straight to
 * CastPart for one collider. Distances are world units from the ray's origin, whatever the length
 * of the ray's own direction vector.
 */
#include "engine/physics/detail/SceneQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/SphereSweep.h"

namespace eng::detail {

namespace {
// A sweep that already overlaps a collider where it starts does not report it.
constexpr btScalar kStartOverlap = 1e-6f;
// Casts without an end stop where the world's objects end, plus this.
constexpr float kReachMargin = 1.0f;

// Keeps the nearest hit of one ray against one shape. The first report is taken whatever its
// fraction; later ones must be strictly nearer, so a tie keeps the earlier hit.
struct RayCallback : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  int triangle = -1;
  bool hit = false;
  btMatrix3x3 basis;
  explicit RayCallback(const btMatrix3x3& partBasis) : basis(partBasis) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (hit && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    hit = true;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // Bullet says with each hit which space the normal is in; one in the shape's space still needs
    // the part's rotation.
    normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return r.m_hitFraction;
  }
};

// Follows the same nearest-hit rule as RayCallback but also keeps the contact point, because the
// fraction only locates the sphere's centre, a radius away from the surface.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  int triangle = -1;
  bool hit = false;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool /*normalInWorldSpace*/) override {
    if (hit && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    hit = true;
    m_closestHitFraction = r.m_hitFraction;
    normal = r.m_hitNormalLocal;
    point = r.m_hitPointLocal;
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return r.m_hitFraction;
  }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A positive distance is a gap between the shapes, so only zero or less counts as touching.
    if (cp.getDistance() <= 0.0f) touching = true;
    return 0.0f;
  }
};

struct RayCollect : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct BoxCollect : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Sweeps a sphere through the triangles of a mesh that the BVH finds along the way.
struct TriangleSweep : btTriangleCallback {
  glm::vec3 from{0.0f}, dir{0.0f};
  float length = 0.0f, radius = 0.0f;
  bool hit = false, startsInside = false;
  SweepContact best;
  int triangle = -1;
  void processTriangle(btVector3* corners, int /*part*/, int index) override {
    SweepContact c;
    const SweepResult r = SweepSphereTriangle(from, dir, length, radius, ToGlm(corners[0]), ToGlm(corners[1]),
                                              ToGlm(corners[2]), c);
    // One triangle overlapped at the start marks the whole sweep: CastPart then drops the mesh
    // even if another triangle was hit further on.
    if (r == SweepResult::StartsInside) startsInside = true;
    if (r != SweepResult::Hit || (hit && c.t >= best.t)) return;
    hit = true;
    best = c;
    triangle = index;
  }
};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// The layer is read from the owner's game object at query time, not from the layer number held in
// ObjectLink.
bool SceneQueries::Accept(const ColliderState& c, const Filter& filter) const {
  if (c.trigger && !filter.triggers) return false;
  return LayerMask::Contains(filter.layerMask, c.owner->gameObject()->layer);
}

bool SceneQueries::MakeSegment(const Ray& ray, float radius, float maxDistance, Segment& out) const {
  const float len = glm::length(ray.direction);
  // The comparisons are negated so that NaN fails them too. An infinite maxDistance passes, and
  // the clipping below makes it finite.
  if (!(len > 1e-12f) || !Finite(ray.origin) || !std::isfinite(len) || !(maxDistance > 0.0f)) return false;
  out.origin = ray.origin;
  out.direction = ray.direction / len;
  // Clip to the box around everything in the world: past it there is nothing to hit, and a finite
  // sweep keeps Bullet's fractions precise.
  btVector3 lo, hi;
  scene_.broadphase().getBroadphaseAabb(lo, hi);
  const float grow = radius + kReachMargin;
  // Each axis narrows t0..t1, the stretch of the ray inside the grown box. With x bounds of -11
  // and 11, an origin at x = -20 and direction +x, ta is 9 and tb is 31, so the ray ends at 31 at
  // the latest. An empty stretch means it misses the world.
  float t0 = 0.0f, t1 = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = out.origin[axis], d = out.direction[axis];
    const float a = lo[axis] - grow, b = hi[axis] + grow;
    // A ray parallel to these two planes stays between them or outside them for its whole length;
    // dividing by d would be meaningless here.
    if (std::abs(d) < 1e-12f) {
      if (o < a || o > b) return false;
      continue;
    }
    float ta = (a - o) / d, tb = (b - o) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  // Only the far end is clipped. The segment still starts at the ray's origin, so fractions and
  // distances are measured from there; t0 serves only to detect a miss.
  out.length = t1;
  return out.length > 0.0f && std::isfinite(out.length);
}

void SceneQueries::Candidates(const Segment& s, float radius, std::vector<const btCollisionObject*>& out) const {
  RayCollect cb;
  cb.out = &out;
  const btVector3 dir = ToBt(s.direction);
  for (int i = 0; i < 3; ++i) {
    // Bullet's ray-against-box test wants inverse directions and their signs; a zero component
    // gets a huge value instead of a division by zero.
    cb.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
    cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
  }
  cb.m_lambda_max = s.length;
  const btVector3 r(radius, radius, radius);
  // Growing the test by the radius on every side also finds boxes that the sphere brushes while
  // its centre passes outside them.
  scene_.broadphase().rayTest(ToBt(s.origin), ToBt(s.origin + s.direction * s.length), cb, -r, r);
}

// Tests one shape placed at `world` and writes `out` only on a hit. A radius of zero or less takes
// the ray path. Each path yields a fraction, normal, point and triangle, which the shared end
// turns into a RaycastHit.
bool SceneQueries::CastPart(ColliderState& c, btCollisionObject* object, const btTransform& world, const Segment& s,
                            float radius, RaycastHit& out) const {
  const btVector3 from = ToBt(s.origin), to = ToBt(s.origin + s.direction * s.length);
  const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btScalar fraction = 0;
  btVector3 normal, point;
  int triangle = -1;
  if (radius <= 0.0f) {
    RayCallback cb(world.getBasis());
    // The GJK caster is exact on round shapes; the default one is off by a few thousandths.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(fromT, toT, object, c.shape.get(), world, cb);
    if (!cb.hit) return false;
    fraction = cb.m_closestHitFraction;
    normal = cb.normal;
    point = from.lerp(to, fraction);
    triangle = cb.triangle;
  } else if (c.shape.isTriangleMesh()) {
    // In the mesh's own space (the transform has no scale: it is baked into the vertices).
    TriangleSweep sweep;
    // Moving the end points into mesh space preserves lengths, so the segment length and radius
    // carry over unchanged.
    const btVector3 fromLocal = world.invXform(from), toLocal = world.invXform(to);
    sweep.from = ToGlm(fromLocal);
    sweep.dir = glm::normalize(ToGlm(toLocal - fromLocal));
    sweep.length = s.length;
    sweep.radius = radius;
    const btVector3 box(radius, radius, radius);
    static_cast<btBvhTriangleMeshShape*>(c.shape.get())->performConvexcast(&sweep, fromLocal, toLocal, -box, box);
    // best.t is a distance, so the start tolerance is scaled by the length; the convex path below
    // compares a fraction directly.
    if (!sweep.hit || sweep.startsInside || sweep.best.t <= kStartOverlap * s.length) return false;
    fraction = sweep.best.t / s.length;
    normal = world.getBasis() * ToBt(sweep.best.normal);
    point = world * ToBt(sweep.best.point);
    triangle = sweep.triangle;
  } else {
    btSphereShape sphere(radius);
    SweepCallback cb;
    btCollisionWorld::objectQuerySingle(&sphere, fromT, toT, object, c.shape.get(), world, cb, 0.0f);
    if (!cb.hit || cb.m_closestHitFraction <= kStartOverlap) return false;
    fraction = cb.m_closestHitFraction;
    normal = cb.normal;
    point = cb.point;
    triangle = cb.triangle;
  }
  out = RaycastHit{};
  out.collider = c.owner;
  // The fraction runs over the clipped segment: 0.25 of a length of 40 is a distance of 10.
  out.distance = fraction * s.length;
  out.point = ToGlm(point);
  glm::vec3 n = ToGlm(normal);
  const float nl = glm::length(n);
  // A zero normal cannot be normalised, so the reverse of the cast direction stands in.
  n = nl > 0.0f ? n / nl : -s.direction;
  if (glm::dot(n, s.direction) > 0.0f) n = -n;  // faces the caster
  out.normal = n;
  if (c.shape.isTriangleMesh() && triangle >= 0) {
    Collider::ShapeDesc desc;
    c.owner->Describe(desc);
    glm::vec3 bary;
    glm::vec2 uv;
    // The lookup takes the point in the shape's space. If it fails, the hit is still returned,
    // with its triangle fields left at their defaults.
    if (c.shape.TriangleHit(triangle, world.invXform(point), desc.mesh, bary, uv)) {
      out.triangleIndex = triangle;
      out.barycentricCoordinate = bary;
      out.textureCoord = uv;
    }
  }
  return true;
}

// A negative radius becomes a ray. `nearest` is written only when something is hit, and on equal
// distances the part tested first wins. `all` is appended to and then sorted as a whole, including
// entries it held on entry.
bool SceneQueries::Cast(const Ray& ray, float radius, float maxDistance, const Filter& filter, RaycastHit* nearest,
                        std::vector<RaycastHit>* all) {
  radius = std::max(radius, 0.0f);
  Segment s;
  if (!MakeSegment(ray, radius, maxDistance, s)) return false;
  std::vector<const btCollisionObject*> objects;
  Candidates(s, radius, objects);
  std::vector<BulletScene::Part> parts;
  for (const btCollisionObject* o : objects) scene_.PartsOf(*o, parts);
  bool found = false;
  RaycastHit best, hit;
  for (BulletScene::Part& part : parts) {
    if (!Accept(*part.collider, filter)) continue;
    if (!CastPart(*part.collider, part.object, part.world, s, radius, hit)) continue;
    if (all) all->push_back(hit);
    if (!found || hit.distance < best.distance) best = hit;
    found = true;
  }
  if (all) {
    // Stable, so hits at equal distance stay in the order they were tested, and a list that came
    // in empty starts with the same hit as `nearest`.
    std::stable_sort(all->begin(), all->end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  }
  if (found && nearest) *nearest = best;
  return found;
}

// Neither the layer mask nor the trigger filter applies here, but the ray is still clipped to the
// world's box. A collider without a collision object is a miss.
bool SceneQueries::CastCollider(ColliderState& c, const Ray& ray, float radius, float maxDistance, RaycastHit& hit) {
  Segment s;
  if (!MakeSegment(ray, radius, maxDistance, s)) return false;
  btCollisionObject* object = scene_.ObjectOf(c);
  if (!object) return false;
  return CastPart(c, object, scene_.PartTransform(c), s, radius, hit);
}

std::vector<Collider*> SceneQueries::Overlap(const glm::vec3& center, float radius, const Filter& filter) {
  std::vector<Collider*> out;
  if (!Finite(center) || !(radius >= 0.0f)) return out;
  // A zero radius asks about a point; it is raised slightly so the probe is a sphere with some
  // volume.
  radius = std::max(radius, 1e-4f);
  btSphereShape sphere(radius);
  // The probe is never added to the world; it only pairs a shape with a transform for the contact
  // test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  std::vector<const btCollisionObject*> objects;
  BoxCollect cb;
  cb.out = &objects;
  const btVector3 r(radius, radius, radius);
  scene_.broadphase().aabbTest(ToBt(center) - r, ToBt(center) + r, cb);
  std::vector<BulletScene::Part> parts;
  for (const btCollisionObject* o : objects) scene_.PartsOf(*o, parts);
  for (BulletScene::Part& part : parts) {
    if (!Accept(*part.collider, filter)) continue;
    // A temporary object per part lets one collider of a larger body be tested alone, at its own
    // transform.
    btCollisionObject shapeAt;
    shapeAt.setCollisionShape(part.collider->shape.get());
    shapeAt.setWorldTransform(part.world);
    OverlapCallback touch;
    scene_.world().contactPairTest(&probe, &shapeAt, touch);
    if (touch.touching) out.push_back(part.collider->owner);
  }
  return out;
}

}  // namespace eng::detail
