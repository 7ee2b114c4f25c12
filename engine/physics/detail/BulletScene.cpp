#include "engine/physics/detail/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/SceneQueries.h"

namespace eng::detail {

namespace {
// Below these speeds (per second) for two seconds a body falls asleep.
constexpr float kLinearSleepSpeed = 0.05f;
constexpr float kAngularSleepSpeed = 0.05f;
constexpr float kMinMass = 1e-7f;

// Drag as the share of velocity lost per second, the way designers tune it, turned into Bullet's
// damping (velocity *= (1 - damping)^dt) so that one step keeps 1 - drag * dt of it.
float DampingFor(float drag, float dt) {
  // Written as negated comparisons so that NaN also ends up as no damping.
  if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
  const float keep = 1.0f - drag * dt;
  // With drag 60 and dt 0.02, keep is -0.2; a negative base would make pow return NaN, so the body
  // loses all its speed instead.
  if (keep <= 0.0f) return 1.0f;
  // Drag 0.5 at dt 0.02 keeps 0.99 per step; 0.99^50 is about 0.605, so the damping is about
  // 0.395, and Bullet's 0.605^0.02 gives 0.99 again.
  return 1.0f - std::pow(keep, 1.0f / dt);
}

// The game's scenes hold a few dozen bodies touching a handful at a time: small pools, where
// Bullet's defaults reserve 4096 contacts and pair handlers (about 4 MB) up front. Past a pool's
// end Bullet allocates one by one, so a busier scene still works.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
  // Keeps the order of the rest, which matters for parts because the first one supplies the body's
  // friction. Does nothing if the value is absent.
  v.erase(std::remove(v.begin(), v.end(), value), v.end());
}
}  // namespace

BulletScene::BulletScene()
    : filter_(std::make_unique<PairFilter>(*this)),
      config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  collides_.fill(~0u);
  world_->setGravity(ToBt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bodies are read straight from their world transform after each step: no motion states, no
  // interpolation, so nothing lags a step behind.
  world_->setLatencyMotionStateInterpolation(false);
  contacts_ = std::make_unique<ContactTracker>(*this);
  queries_ = std::make_unique<SceneQueries>(*this);
}

// Objects leave the world before they are freed, because Bullet holds plain pointers to them.
// Components outlive their states here, so each owner's state_ is cleared to keep it from
// dangling.
BulletScene::~BulletScene() {
  contacts_->Clear();
  for (auto& c : colliders_) {
    if (c->object) world_->removeCollisionObject(c->object.get());
    c->owner->state_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    b->owner->state_ = nullptr;
  }
  colliders_.clear();
  bodies_.clear();
}

const std::string& BulletScene::Who(const ColliderState& c) const { return c.owner->gameObject()->name(); }

// --- joining and leaving ----------------------------------------------------------------------

void BulletScene::AddCollider(Collider& collider) {
  // A collider that has already joined is left as it is, so a repeated call is harmless.
  if (collider.state_) return;
  auto state = std::make_unique<ColliderState>();
  ColliderState& c = *state;
  c.scene = this;
  c.owner = &collider;
  c.go = collider.gameObject();
  c.transform = &collider.transform();
  c.serial = ++nextSerial_;
  c.trigger = collider.isTrigger;
  c.center = collider.center;
  const Transform& t = collider.transform();
  c.snapshot.Capture(t);
  c.scale = t.lossyScale();
  collider.state_ = &c;
  colliders_.push_back(std::move(state));
  // Comes after the scale is stored, since Attach builds the shape and its world pose from it.
  Attach(c, FindBody(collider));
}

void BulletScene::RemoveCollider(Collider& collider, bool notify) {
  ColliderState* c = collider.state_;
  if (!c) return;
  // The body's compound must let go of the shape before the state that owns the shape is destroyed
  // below.
  Detach(*c);
  collider.state_ = nullptr;
  // Copied out because the state is gone by the time the contact tracker is told.
  const std::uint32_t serial = c->serial;
  std::erase_if(colliders_, [c](const std::unique_ptr<ColliderState>& s) { return s.get() == c; });
  // Last: exit handlers may enable or disable other colliders.
  contacts_->Forget(serial, notify);
}

void BulletScene::AddBody(Rigidbody& rb) {
  if (rb.state_) return;
  auto state = std::make_unique<BodyState>();
  BodyState& b = *state;
  b.scene = this;
  b.owner = &rb;
  b.go = rb.gameObject();
  b.transform = &rb.transform();
  // Mass 1 and the empty shape are placeholders; RebuildBody puts in the real shape, mass and
  // inertia.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.empty, btVector3(1, 1, 1));
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.link);
  b.body->setLinearVelocity(ToBt(rb.pendingVelocity_));
  b.body->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
  // Must be set before the loop below, since FindBody skips a Rigidbody without a state.
  rb.state_ = &b;
  bodies_.push_back(std::move(state));
  // The body enters the world without parts first; each solid collider attached below then
  // rebuilds it once more.
  RebuildBody(b);
  // Colliders below it now move with it (unless a nearer body holds them).
  for (Collider* col : rb.gameObject()->GetComponentsInChildren<Collider>(true)) {
    ColliderState* c = col->state_;
    if (!c) continue;
    BodyState* want = FindBody(*col);
    if (want != c->body) {
      Detach(*c);
      Attach(*c, want);
    }
  }
}

void BulletScene::RemoveBody(Rigidbody& rb, bool reattach) {
  BodyState* b = rb.state_;
  if (!b) return;
  // Kept on the component so that AddBody can hand the same velocities to a new body later.
  rb.pendingVelocity_ = ToGlm(b->body->getLinearVelocity());
  rb.pendingAngularVelocity_ = ToGlm(b->body->getAngularVelocity());
  if (b->inWorld) {
    btVector3 lo, hi;
    b->body->getAabb(lo, hi);
    world_->removeRigidBody(b->body.get());
    b->inWorld = false;
    WakeAround(lo, hi);
  }
  // A copy, because the lists die with the state before the colliders are attached again.
  std::vector<ColliderState*> members = b->parts;
  members.insert(members.end(), b->riders.begin(), b->riders.end());
  // Done by hand instead of through Detach, which would rebuild the departing body once for each
  // part. With reattach false the members are left with neither object nor body, and the next Sync
  // finds them a home.
  for (ColliderState* c : members) {
    if (c->object) {
      RemoveObject(*c);
      c->object.reset();
    }
    c->body = nullptr;
    c->childIndex = -1;
  }
  // Cleared before the FindBody calls below, so that they pass over this body and look further up.
  rb.state_ = nullptr;
  std::erase_if(bodies_, [b](const std::unique_ptr<BodyState>& s) { return s.get() == b; });
  // Its colliders stay where they are: static now, or part of a body further up.
  if (!reattach) return;
  for (ColliderState* c : members) Attach(*c, FindBody(*c->owner));
}

// Climbs from the collider's own object to the root, so the nearest joined body wins. It casts
// every component on the way, which is why Sync does this check for steps but not for queries.
BodyState* BulletScene::FindBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject()->components()) {
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state_) return rb->state_;
    }
  }
  return nullptr;
}

void BulletScene::Attach(ColliderState& c, BodyState* body) {
  // Body and trigger flag are set before UpdateShape, which uses both to decide whether a mesh
  // must become a hull. The collider must come in detached, or it would be listed twice.
  c.body = body;
  c.trigger = c.owner->isTrigger;
  UpdateShape(c);
  if (body && !c.trigger) {
    body->parts.push_back(&c);
    RebuildBody(*body);
  } else {
    // A riding trigger is listed with the body but keeps its own collision object, so it adds
    // nothing to the body's shape or mass.
    if (body) body->riders.push_back(&c);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    AddObject(c);
  }
  // The release comes after the object or compound has switched to the current shape; SyncCollider
  // and RebuildBody keep the same order.
  c.shape.ReleaseRetired();
}

// Leaves the collider with no object and no body, but with its shape, ready for Attach or
// destruction.
void BulletScene::Detach(ColliderState& c) {
  if (c.object) {
    RemoveObject(c);
    c.object.reset();
  }
  if (BodyState* b = c.body) {
    c.body = nullptr;
    c.childIndex = -1;
    if (std::find(b->parts.begin(), b->parts.end(), &c) != b->parts.end()) {
      EraseValue(b->parts, &c);
      // The new compound is built from the remaining parts, which also renumbers their child
      // indices and shifts the centre of mass.
      RebuildBody(*b);
    }
    EraseValue(b->riders, &c);
  }
}

// --- collision objects of static colliders and triggers -----------------------------------------

void BulletScene::AddObject(ColliderState& c) {
  btCollisionObject& o = *c.object;
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // A trigger keeps looking for what enters it even when nothing around it moves.
  o.forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  o.setFriction(c.owner->friction);
  o.setRestitution(c.owner->bounciness);
  o.setWorldTransform(PartWorldFromObject(c));
  // The link must be complete before the object joins the world, because pairs begin to form there
  // and ShouldPair judges them by their links.
  c.link = ObjectLink{};
  c.link.collider = &c;
  // Null for a static collider. For a riding trigger it names the body, so that ShouldPair can
  // keep the two apart.
  c.link.follows = c.body;
  c.link.layer = c.owner->gameObject()->layer;
  c.link.trigger = c.trigger;
  o.setUserPointer(&c.link);
  // Group and mask are the same for everything in this world; layers are settled in ShouldPair.
  world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  c.poseDirty = false;
  // Something solid appearing may touch sleeping bodies, so they are woken. A trigger pushes
  // nothing and lets them sleep.
  if (!c.trigger) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    WakeAround(lo, hi);
  }
}

void BulletScene::RemoveObject(ColliderState& c) {
  btCollisionObject& o = *c.object;
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  world_->removeCollisionObject(&o);
  // Whatever rested on it falls now.
  if (!c.trigger) WakeAround(lo, hi);
}

void BulletScene::MoveObject(ColliderState& c) {
  btCollisionObject& o = *c.object;
  btVector3 lo, hi, lo2, hi2;
  // Taken before the move, while the object still has its old pose.
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  o.setWorldTransform(PartWorldFromObject(c));
  world_->updateSingleAabb(&o);
  c.poseDirty = false;
  if (c.trigger) return;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo2, hi2);
  // The union of the old and new boxes: a platform going from x 0..1 to x 5..6 wakes bodies over
  // 0..6, both those that lost their support and those it now touches.
  lo.setMin(lo2);
  hi.setMax(hi2);
  WakeAround(lo, hi);
}

void BulletScene::WakeAround(const btVector3& lo, const btVector3& hi) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      // Goes by broadphase boxes, so a body that is merely close may wake too. Static and
      // kinematic bodies are left alone.
      if (auto* body = btRigidBody::upcast(o); body && !body->isStaticOrKinematicObject()) body->activate(true);
      return true;
    }
  } waker;
  broadphase_->aabbTest(lo, hi, waker);
}

// --- poses --------------------------------------------------------------------------------------

btTransform BulletScene::PartWorldFromObject(const ColliderState& c) const {
  const Transform& t = *c.transform;
  const glm::quat r = t.rotation();
  // The scale is already built into the shape, so the transform carries none and the centre is
  // scaled here: centre (0, 1, 0) at scale 2 lies 2 units along the object's up axis.
  const glm::vec3 p = t.position() + r * (c.owner->center * c.scale);
  return ToBt(p, r);
}

btTransform BulletScene::BodyFrameFromObject(const BodyState& b) const {
  const Transform& t = *b.transform;
  const glm::quat r = t.rotation();
  // Bullet puts a body's origin at its centre of mass. With com (0, 0.5, 0), an unrotated object
  // at y = 1 has its body frame at y = 1.5; WriteBack subtracts the same offset.
  return ToBt(t.position() + r * b.com, r);
}

// Gives the pose the world currently holds: the collider's own object, or else its place in the
// body's compound. Only a collider in neither falls back to its Transform.
btTransform BulletScene::PartTransform(const ColliderState& c) const {
  if (c.object) return c.object->getWorldTransform();
  if (c.body && c.body->compound && c.childIndex >= 0 && c.childIndex < c.body->compound->getNumChildShapes()) {
    return c.body->body->getWorldTransform() * c.body->compound->getChildTransform(c.childIndex);
  }
  return PartWorldFromObject(c);
}

btCollisionObject* BulletScene::ObjectOf(const ColliderState& c) const {
  if (c.object) return c.object.get();
  return c.body ? c.body->body.get() : nullptr;
}

void BulletScene::Teleport(BodyState& b, const btTransform& frame) {
  btRigidBody& body = *b.body;
  body.setWorldTransform(frame);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
  // making them equal moves it without any push. Velocities a dynamic body already has are left
  // unchanged.
  body.setInterpolationWorldTransform(frame);
  if (!b.owner->settings().isKinematic) body.activate(true);
  if (b.inWorld) world_->updateSingleAabb(&body);
}

void BulletScene::TeleportToObject(BodyState& b) {
  Teleport(b, BodyFrameFromObject(b));
  // Records the pose as seen, or the next SyncBody would teleport the body again.
  b.snapshot.Capture(*b.transform);
}

// --- keeping up with the objects ----------------------------------------------------------------

ColliderShape::Change BulletScene::UpdateShape(ColliderState& c) {
  Collider::ShapeDesc desc;
  c.owner->Describe(desc);
  // A non-convex mesh on a dynamic body is replaced by its hull; on static colliders, triggers and
  // kinematic bodies it stays as described.
  const bool hullOnly = desc.kind == Collider::ShapeKind::Mesh && !desc.convex && c.body && !c.trigger &&
                        !c.body->owner->settings().isKinematic;
  // Sync comes through here each time, so the flag limits the warning to one per joined collider.
  if (hullOnly && !c.warnedConcave) {
    c.warnedConcave = true;
    Debug::LogWarning("MeshCollider on '" + Who(c) +
                      "': a moving body collides as the convex hull of its mesh (set convex, or make the body kinematic)");
  }
  return c.shape.Update(desc, hullOnly, c.scale, Who(c));
}

void BulletScene::Sync(bool forStep) {
  if (refilter_) Refilter();
  // Detach and Attach change the bodies' lists but not colliders_, so this loop may call them.
  for (auto& state : colliders_) {
    ColliderState& c = *state;
    // A collider re-parented under another body, or switched to or from trigger.
    const bool homeless = !c.object && !c.body;
    // Re-parenting is looked for before a step only; until then a moved collider stays with its
    // former body.
    if (homeless || c.owner->isTrigger != c.trigger || (forStep && FindBody(*c.owner) != c.body)) {
      BodyState* want = FindBody(*c.owner);
      Detach(c);
      Attach(c, want);
    }
    SyncCollider(c);
  }
  for (auto& b : bodies_) SyncBody(*b, forStep);
}

void BulletScene::SyncCollider(ColliderState& c) {
  Collider& col = *c.owner;
  const Transform& t = *c.transform;
  // WriteBack refreshes the snapshots of a body's parts, so being carried by the body does not
  // count as a move here.
  if (!c.snapshot.Matches(t)) {
    c.snapshot.Capture(t);
    c.scale = t.lossyScale();
    c.poseDirty = true;
  }
  if (col.center != c.center) {
    c.center = col.center;
    c.poseDirty = true;
  }
  const ColliderShape::Change change = UpdateShape(c);
  if (c.object) {
    const int layer = c.go->layer;
    // A new layer changes which pairs are allowed, and pairs are filtered as they form, so the
    // object has to leave and come back.
    if (change == ColliderShape::Change::Rebuilt || layer != c.link.layer) {
      // The object still points at its former shape here, so bodies around the old box are woken;
      // AddObject wakes those around the new one.
      RemoveObject(c);
      c.object->setCollisionShape(c.shape.get());
      c.shape.ReleaseRetired();
      AddObject(c);
    } else if (c.poseDirty || change == ColliderShape::Change::Refit) {
      MoveObject(c);
    }
    if (c.object->getFriction() != col.friction) c.object->setFriction(col.friction);
    if (c.object->getRestitution() != col.bounciness) c.object->setRestitution(col.bounciness);
  } else if (c.body) {
    // Only marked, so that several changed parts cost a single rebuild in SyncBody.
    if (change == ColliderShape::Change::Rebuilt) c.body->shapeDirty = true;
    if (change == ColliderShape::Change::Refit) c.poseDirty = true;  // the compound's box is refreshed with the pose
  }
}

void BulletScene::SyncBody(BodyState& b, bool forStep) {
  Rigidbody& rb = *b.owner;
  const Transform& t = *b.transform;
  if (b.go->layer != b.layer) b.shapeDirty = true;
  if (b.shapeDirty) RebuildBody(b);
  // The Transform was set from outside. After a rebuild the snapshot already matches, so the body
  // is not moved twice.
  if (!b.snapshot.Matches(t)) TeleportToObject(b);
  btRigidBody& body = *b.body;
  if (forStep && (b.targetPosition || b.targetRotation)) {
    // A target that was not given falls back to the current pose, so MovePosition alone keeps the
    // rotation.
    const glm::quat r = glm::normalize(b.targetRotation.value_or(t.rotation()));
    const glm::vec3 p = b.targetPosition.value_or(t.position());
    const btTransform frame = ToBt(p + r * b.com, r);
    if (rb.settings().isKinematic) {
      // The step turns the difference into the body's velocity, so it pushes what is in the way.
      body.setWorldTransform(frame);
      world_->updateSingleAabb(&body);
    } else {
      Teleport(b, frame);
    }
    b.targetPosition.reset();
    b.targetRotation.reset();
    // Tells WriteBack to copy this kinematic body's pose to its Transform, which it otherwise
    // skips.
    b.movedThisStep = true;
  }
  if (!b.compound) return;
  bool childMoved = false;
  btTransform toBody;
  for (ColliderState* c : b.parts) {
    if (!c->poseDirty) continue;
    // Worked out once, for the first moved part. Both poses come from Transforms, so the relative
    // placement holds even when the body has just been sent to a target.
    if (!childMoved) toBody = BodyFrameFromObject(b).inverse();
    // The false puts off the compound's box, which is recalculated once after the loop.
    b.compound->updateChildTransform(c->childIndex, toBody * PartWorldFromObject(*c), false);
    c->poseDirty = false;
    childMoved = true;
  }
  if (childMoved) {
    b.compound->recalculateLocalAabb();
    world_->updateSingleAabb(&body);
  }
}

// Builds the compound, centre of mass and settings anew and puts the body back at its Transform's
// pose. The btRigidBody itself is kept, and its velocities with it. It leaves the world first,
// because Bullet sorts bodies by their flags when they are added.
void BulletScene::RebuildBody(BodyState& b) {
  btRigidBody& body = *b.body;
  if (b.inWorld) {
    world_->removeRigidBody(&body);
    b.inWorld = false;
  }
  for (ColliderState* c : b.parts) UpdateShape(*c);

  const Transform& t = b.owner->transform();
  const glm::vec3 objectPosition = t.position();
  const glm::quat objectRotation = t.rotation();
  std::vector<btTransform> partWorld;
  glm::vec3 weighted(0.0f);
  float total = 0.0f;
  for (ColliderState* c : b.parts) {
    partWorld.push_back(PartWorldFromObject(*c));
    // Parts weigh by volume, as if of one density; the floor lets a flat part count and keeps
    // total above zero. Volumes 1 and 3 at x = 0 and x = 4 put the centre at (0 + 12) / 4 = 3.
    const float w = std::max(c->shape.volume(), 1e-9f);
    weighted += w * (ToGlm(partWorld.back().getOrigin()) - objectPosition);
    total += w;
  }
  b.com = total > 0.0f ? glm::inverse(objectRotation) * (weighted / total) : glm::vec3(0.0f);
  const btTransform frame = ToBt(objectPosition + objectRotation * b.com, objectRotation);

  std::unique_ptr<btCompoundShape> compound;
  b.hasConcavePart = false;
  if (!b.parts.empty()) {
    // Above 8 children the compound keeps a bounding-box tree to search them faster.
    compound = std::make_unique<btCompoundShape>(b.parts.size() > 8);
    const btTransform toBody = frame.inverse();
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
      ColliderState* c = b.parts[i];
      // The child index equals the place in parts; PartsOf and ResolvePart depend on that.
      c->childIndex = static_cast<int>(i);
      compound->addChildShape(toBody * partWorld[i], c->shape.get());
      b.hasConcavePart = b.hasConcavePart || c->shape.get()->isConcave();
      c->poseDirty = false;
    }
  }
  // The body must be switched to the new shape before the next line destroys the old compound.
  body.setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &b.empty);
  b.compound = std::move(compound);
  for (ColliderState* c : b.parts) c->shape.ReleaseRetired();

  b.layer = b.owner->gameObject()->layer;
  b.link = ObjectLink{};
  b.link.body = &b;
  b.link.layer = b.layer;
  b.link.dynamic = !b.owner->settings().isKinematic;
  // A body without parts still moves and falls, but ShouldPair refuses it every pair.
  b.link.hollow = b.parts.empty();
  // Needs the new compound and parts in place for inertia, swept collision and friction, and must
  // run before the body is added, so that its flags are right by then.
  ApplySettings(b);
  body.setWorldTransform(frame);
  body.setInterpolationWorldTransform(frame);
  world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  ApplyGravity(b);  // adding a body gives it the world's gravity
  b.snapshot.Capture(t);
  b.shapeDirty = false;
}

void BulletScene::ApplySettings(BodyState& b) {
  const Rigidbody::Settings& s = b.owner->settings();
  btRigidBody& body = *b.body;
  const int c = s.constraints;
  // A factor of 0 locks an axis: FreezePositionY alone gives the linear factor (1, 0, 1).
  auto free = [c](int bit) { return (c & bit) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (s.isKinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Bullet takes mass 0 to mean immovable, so zero and negative masses are raised to a tiny
    // positive one.
    const float mass = std::max(s.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (b.compound) {
      b.compound->calculateLocalInertia(mass, inertia);
    } else {
      // The inertia of a solid sphere of radius 0.5 (0.4 * m * 0.25), so that torque works on a
      // body without a shape.
      inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    }
    body.setMassProps(mass, inertia);
  }
  // After setMassProps, which marks a massless body static.
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  body.setDamping(DampingFor(s.drag, stepLength_), DampingFor(s.angularDrag, stepLength_));
  body.setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);
  if (s.isKinematic) {
    // A kinematic body must not fall asleep. Forcing is needed both ways, since Bullet's plain
    // setter will not leave this state.
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
    body.forceActivationState(ACTIVE_TAG);
  }
  if (s.detection == CollisionDetectionMode::Continuous && b.compound) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // The thinnest side decides when a step is long enough to skip through things: at 0.2 the
    // sweep starts beyond 0.1 of movement, with a sphere of radius 0.08.
    const float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 1e-3f);
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
  } else {
    // A threshold of zero turns the sweep off.
    body.setCcdMotionThreshold(0.0f);
  }
  if (!b.parts.empty()) {
    // Bullet has one friction and one restitution per body, so the first part speaks for all of
    // them.
    body.setFriction(b.parts.front()->owner->friction);
    body.setRestitution(b.parts.front()->owner->bounciness);
  }
  b.link.dynamic = !s.isKinematic;
  ApplyGravity(b);
}

void BulletScene::ApplyGravity(BodyState& b) {
  btRigidBody& body = *b.body;
  const Rigidbody::Settings& s = b.owner->settings();
  if (s.useGravity && !s.isKinematic) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity_));
  } else {
    // The flag keeps the world from handing its gravity to this body when gravity is set or the
    // body is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void BulletScene::BodySettingsChanged(BodyState& b, bool rebuild) {
  if (rebuild) {
    // Kinematic or not: the shape (a moving mesh is a hull), the pair filter and Bullet's body
    // lists all change, so the body goes out of the world and in again.
    RebuildBody(b);
  } else {
    ApplySettings(b);
  }
}

// --- stepping -----------------------------------------------------------------------------------

void BulletScene::Step(float dt) {
  // Zero, negative and NaN lengths do nothing at all.
  if (!(dt > 0.0f)) return;
  if (dt != stepLength_) {
    stepLength_ = dt;
    for (auto& b : bodies_) ApplySettings(*b);  // drag depends on the step length
  }
  Sync(true);
  // Read after Sync and before the solver, which changes velocities on impact.
  for (auto& b : bodies_) b->velocityBeforeStep = ToGlm(b->body->getLinearVelocity());
  // With no substeps allowed, Bullet takes exactly one step of length dt and carries no time over.
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  Sync(false);  // riders follow their bodies before anything queries
  contacts_->Update();
}

void BulletScene::WriteBack() {
  for (auto& state : bodies_) {
    BodyState& b = *state;
    const btRigidBody& body = *b.body;
    const bool kinematic = b.owner->settings().isKinematic;
    // Kinematic bodies are written back only after a MovePosition or MoveRotation, dynamic ones
    // only while awake.
    if (kinematic ? !b.movedThisStep : !body.isActive()) continue;
    b.movedThisStep = false;
    const btTransform& w = body.getWorldTransform();
    const glm::quat r = glm::normalize(ToGlm(w.getRotation()));
    const glm::vec3 p = ToGlm(w.getOrigin()) - r * b.com;
    Transform& t = b.owner->transform();
    t.SetPosition(p);
    t.SetRotation(r);
    // Without this the next SyncBody would take the simulation's own move for a teleport.
    b.snapshot.Capture(t);
    // Riders are left out on purpose: their stale snapshots make the Sync after the step move
    // their collision objects along.
    for (ColliderState* c : b.parts) c->snapshot.Capture(*c->transform);
  }
}

// --- layers -------------------------------------------------------------------------------------

void BulletScene::SetGravity(const glm::vec3& g) {
  // Stored first, because ApplyGravity reads it.
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (auto& b : bodies_) {
    ApplyGravity(*b);
    // A sleeping body would otherwise ignore the new gravity and stay where it is.
    if (!b->owner->settings().isKinematic) b->body->activate(true);
  }
}

void BulletScene::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogError("Physics: IgnoreLayerCollision with a layer outside 0..31 (" + std::to_string(a) + ", " +
                    std::to_string(b) + ")");
    return;
  }
  const std::uint32_t bitA = 1u << a, bitB = 1u << b;
  if (ignore) {
    // Both directions are kept equal: ignoring 3 and 5 clears bit 5 of entry 3 and bit 3 of entry
    // 5.
    collides_[a] &= ~bitB;
    collides_[b] &= ~bitA;
  } else {
    collides_[a] |= bitB;
    collides_[b] |= bitA;
  }
  // Existing pairs are sorted out at the next Sync, so many calls in a row cost one Refilter.
  refilter_ = true;
}

bool BulletScene::LayersCollide(int a, int b) const {
  // Layers out of range collide with everything; the test also keeps the index and the shift below
  // within bounds.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (collides_[a] >> b) & 1u;
}

bool BulletScene::ShouldPair(const ObjectLink& a, const ObjectLink& b) const {
  if (a.hollow || b.hollow) return false;
  // A body stands for itself and a riding trigger for the body it follows; for a static collider
  // this is null.
  const BodyState* bodyA = a.body ? a.body : a.follows;
  const BodyState* bodyB = b.body ? b.body : b.follows;
  if (bodyA && bodyA == bodyB) return false;  // a body never touches itself or its riders
  if (!LayersCollide(a.layer, b.layer)) return false;
  // Comes after the layer test, so triggers obey layers too, yet can still notice static and
  // kinematic things.
  if (a.trigger || b.trigger) return true;
  return a.dynamic || b.dynamic;  // two static or kinematic things never push each other
}

void BulletScene::Refilter() {
  refilter_ = false;
  // Pairs are filtered when they form: take everything out and put it back.
  for (auto& c : colliders_) {
    // Parts of a body have no object of their own; they go out and in with the body below.
    if (!c->object) continue;
    world_->removeCollisionObject(c->object.get());
    world_->addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
  for (auto& b : bodies_) {
    if (!b->inWorld) continue;
    world_->removeRigidBody(b->body.get());
    world_->addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding the body again may have given it the world's gravity, which is wrong for one with
    // gravity turned off.
    ApplyGravity(*b);
  }
}

// --- lookups ------------------------------------------------------------------------------------

Rigidbody* BulletScene::BodyOf(const ColliderState& c) const { return c.body ? c.body->owner : nullptr; }

Bounds BulletScene::BoundsOf(const ColliderState& c) const {
  btVector3 lo, hi;
  c.shape.get()->getAabb(PartTransform(c), lo, hi);
  Bounds out;
  out.SetMinMax(ToGlm(lo), ToGlm(hi));
  return out;
}

void BulletScene::PartsOf(const btCollisionObject& object, std::vector<Part>& out) const {
  const auto* link = static_cast<const ObjectLink*>(object.getUserPointer());
  if (!link) return;
  auto* o = const_cast<btCollisionObject*>(&object);
  if (link->collider) {
    // Results are appended; out is not cleared first.
    out.push_back({link->collider, o, object.getWorldTransform()});
  } else if (link->body && link->body->compound) {
    const BodyState& b = *link->body;
    for (ColliderState* c : b.parts) {
      out.push_back({c, o, object.getWorldTransform() * b.compound->getChildTransform(c->childIndex)});
    }
  }
}

ColliderState* BulletScene::ResolvePart(const btCollisionObject& object, int childIndex, const btVector3& point) const {
  const auto* link = static_cast<const ObjectLink*>(object.getUserPointer());
  if (!link) return nullptr;
  if (link->collider) return link->collider;
  if (!link->body) return nullptr;
  const BodyState& b = *link->body;
  if (b.parts.empty()) return nullptr;
  // With a single part there is nothing to tell apart, so the child index is not consulted.
  if (b.parts.size() == 1) return b.parts.front();
  // A concave child reports its triangle, not its place in the compound: go by position.
  if (!b.hasConcavePart && childIndex >= 0 && childIndex < static_cast<int>(b.parts.size())) {
    return b.parts[childIndex];
  }
  ColliderState* best = nullptr;
  btScalar bestDistance = BT_LARGE_FLOAT;
  for (ColliderState* c : b.parts) {
    btVector3 lo, hi;
    c->shape.get()->getAabb(PartTransform(*c), lo, hi);
    // Clamping the point to the box gives its nearest spot: x = 5 against 0..2 gives 2, a squared
    // distance of 9, while a point inside gives 0. On a tie the earlier part wins.
    btVector3 nearest = point;
    nearest.setMax(lo);
    nearest.setMin(hi);
    const btScalar d = (nearest - point).length2();
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

bool BulletScene::RaycastOne(ColliderState& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
  // Brings Transform changes made since the last step into the world before the cast.
  Sync(false);
  return queries_->CastCollider(c, ray, 0.0f, maxDistance, hit);
}

}  // namespace eng::detail
