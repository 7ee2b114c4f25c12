/*
 * Compares the pairs touching now with those remembered in pairs_ and reports the differences to
 * both sides. Gather turns Bullet's manifolds into one Touch per collider pair, Enqueue adds two
 * entries per event to pending_, and Flush passes them one by one to Deliver, which raises the
 * collider's own event and then reaches the listeners through Notify. Handlers run only inside
 * Flush; if one leads back into Forget, flushing_ makes the nested call add to the running round.
 * pairs_ is updated before the handlers run, which lets Deliver drop events that no longer hold.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"

namespace eng::detail {

namespace {
// Solid colliders this close count as touching (resting contacts hover about here).
constexpr float kContactOffset = 0.01f;

// Gather passes the lower serial first, so serials 3 and 7 give (3 << 32) | 7 whichever side
// Bullet lists first. The cast comes before the shift because a 32-bit value can't be shifted by
// 32.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

// Null when the body sits on the collider's own object, whose listeners are already reached
// through the collider.
GameObject* BodyObjectOf(const ColliderState& c) {
  if (!c.body) return nullptr;
  GameObject* go = c.body->owner->gameObject();
  return go == c.owner->gameObject() ? nullptr : go;
}

// The step has already changed the velocities when contacts are read, so the impact speed has to
// come from before it.
glm::vec3 VelocityBefore(const ColliderState& c) { return c.body ? c.body->velocityBeforeStep : glm::vec3(0.0f); }

glm::vec3 VelocityOf(Collider* c) {
  Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
  return rb ? rb->velocity() : glm::vec3(0.0f);
}
}  // namespace

void ContactTracker::Gather(std::map<std::uint64_t, Touch>& out) const {
  btDispatcher* dispatcher = const_cast<BulletScene&>(scene_).world().getDispatcher();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // One manifold can cover several colliders of a compound body, so the pair is worked out
      // point by point.
      ColliderState* c0 = scene_.ResolvePart(*o0, pt.m_index0, pt.getPositionWorldOnA());
      ColliderState* c1 = scene_.ResolvePart(*o1, pt.m_index1, pt.getPositionWorldOnB());
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      // Bullet also keeps points that are still slightly apart. At a distance of 0.005 a solid
      // pair touches but a trigger pair doesn't.
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      const bool firstIsA = c0->serial < c1->serial;
      ColliderState* a = firstIsA ? c0 : c1;
      ColliderState* b = firstIsA ? c1 : c0;
      Touch& t = out[KeyOf(a->serial, b->serial)];
      // The pair's fixed data comes from its first point; later points only add to the list.
      if (!t.a) {
        t.a = a;
        t.b = b;
        t.trigger = trigger;
        t.velocityA = VelocityBefore(*a);
        t.velocityB = VelocityBefore(*b);
      }
      // Bullet's normal points from the second object to the first.
      const glm::vec3 n01 = ToGlm(pt.m_normalWorldOnB);
      const glm::vec3 mid = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      // n01 points toward c0, so it is flipped when c0 is the one with the higher serial.
      t.points.push_back({mid, firstIsA ? n01 : -n01, pt.getDistance(), pt.getAppliedImpulse()});
    }
  }
}

void ContactTracker::Update() {
  std::map<std::uint64_t, Touch> touches;
  Gather(touches);
  // Ends first, then starts, then the ones that go on.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    auto t = touches.find(it->first);
    // A pair that changed between solid and trigger ends here, and the loop below then finds its
    // key gone and starts it again as the new kind.
    if (t == touches.end() || t->second.trigger != it->second.trigger || !it->second.a || !it->second.b) {
      Enqueue(Kind::Exit, it->first, it->second, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  // Stays are held back so that all the enters are queued before them.
  std::vector<std::uint64_t> ongoing;
  for (auto& [key, t] : touches) {
    if (pairs_.count(key)) {
      ongoing.push_back(key);
      continue;
    }
    Pair p;
    p.a = t.a->owner;
    p.b = t.b->owner;
    p.bodyA = BodyObjectOf(*t.a);
    p.bodyB = BodyObjectOf(*t.b);
    p.trigger = t.trigger;
    // Must be in pairs_ before Flush, as Deliver drops an enter whose key it can't find there.
    pairs_.emplace(key, p);
    Enqueue(Kind::Enter, key, p, &t);
  }
  for (std::uint64_t key : ongoing) Enqueue(Kind::Stay, key, pairs_.at(key), &touches.at(key));
  Flush();
}

void ContactTracker::Forget(std::uint32_t serial, bool notify) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const auto lo = static_cast<std::uint32_t>(it->first >> 32);
    const auto hi = static_cast<std::uint32_t>(it->first & 0xffffffffu);
    if (lo != serial && hi != serial) {
      ++it;
      continue;
    }
    if (notify) Enqueue(Kind::Exit, it->first, it->second, nullptr);
    // With the key gone, Deliver drops any enter or stay still queued for this pair, with or
    // without `notify`.
    it = pairs_.erase(it);
  }
  if (notify) Flush();
}

void ContactTracker::Clear() {
  pairs_.clear();
  // During a round this also ends it, since Flush reads the size again before each entry.
  pending_.clear();
}

std::shared_ptr<Collision> ContactTracker::MakeCollision(Collider* self, Collider* other, const Touch* touch,
                                                         bool selfIsA) const {
  auto c = std::make_shared<Collision>();
  c->thisCollider = self;
  c->collider = other;
  c->rigidbody = other ? other->attachedRigidbody() : nullptr;
  if (!touch) {
    // An exit has no contact points, and its velocities are the current ones.
    c->relativeVelocity = VelocityOf(self) - VelocityOf(other);
    return c;
  }
  // A Touch is stored from A's side and negated for B. If A falls at (0, -5, 0) onto a static B, A
  // is told (0, -5, 0) and B (0, 5, 0); each normal points toward its own `self`.
  const float sign = selfIsA ? 1.0f : -1.0f;
  c->relativeVelocity = (touch->velocityA - touch->velocityB) * sign;
  for (const RawPoint& p : touch->points) {
    ContactPoint cp;
    cp.point = p.point;
    cp.normal = p.normalTowardA * sign;
    cp.separation = p.separation;
    cp.thisCollider = self;
    cp.otherCollider = other;
    c->contacts.push_back(cp);
    c->impulse += cp.normal * p.impulse;
  }
  return c;
}

void ContactTracker::Enqueue(Kind kind, std::uint64_t key, const Pair& pair, const Touch* touch) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  Pending forA{kind, pair.trigger, key, pair.a, pair.b, pair.bodyA, nullptr};
  Pending forB{kind, pair.trigger, key, pair.b, pair.a, pair.bodyB, nullptr};
  // Trigger handlers get just the other collider, so their entries carry no Collision. For solid
  // pairs it is built now, because the Touch doesn't outlive Update.
  if (!pair.trigger) {
    forA.collision = MakeCollision(a, b, touch, true);
    forB.collision = MakeCollision(b, a, touch, false);
  }
  pending_.push_back(std::move(forA));
  pending_.push_back(std::move(forB));
}

void ContactTracker::Flush() {
  if (flushing_) return;  // the round under way delivers what was added
  flushing_ = true;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Pending p = pending_[i];  // a copy: handlers may queue more
    Deliver(p);
  }
  pending_.clear();
  flushing_ = false;
}

void ContactTracker::Deliver(const Pending& p) {
  // Exits skip this check because their pair is erased as soon as they are queued.
  if (p.kind != Kind::Exit && !pairs_.count(p.key)) return;  // ended by an earlier handler
  Collider* self = p.self.get();
  Collider* other = p.other.get();
  // Once either collider is gone, not even an exit is delivered.
  if (!self || !other) return;
  try {
    if (p.trigger) {
      const Event<Collider*>& e = p.kind == Kind::Enter ? self->onTriggerEnter
                                  : p.kind == Kind::Stay ? self->onTriggerStay
                                                         : self->onTriggerExit;
      e.Invoke(other);
    } else {
      const Event<const Collision&>& e = p.kind == Kind::Enter ? self->onCollisionEnter
                                         : p.kind == Kind::Stay ? self->onCollisionStay
                                                                : self->onCollisionExit;
      e.Invoke(*p.collision);
    }
  } catch (const std::exception& ex) {
    Debug::LogException("contact event of '" + self->gameObject()->name() + "': " + ex.what());
  }
  GameObject* own = self->gameObject();
  Notify(own, p, other);
  GameObject* bodyObject = p.bodyObject.get();
  // `self` is looked up again because the listeners just called may have destroyed it.
  if (bodyObject && bodyObject != own && p.self.get()) Notify(bodyObject, p, other);
}

void ContactTracker::Notify(GameObject* target, const Pending& p, Collider* other) {
  if (!target) return;
  // Collected as handles before the first call, since a callback may add or remove components and
  // upset a loop over them. A listener added meanwhile doesn't hear this event.
  std::vector<Handle<Component>> listeners;
  for (const auto& c : target->components()) {
    if (dynamic_cast<PhysicsListener*>(c.get())) listeners.emplace_back(c.get());
  }
  for (const auto& h : listeners) {
    Component* c = h.get();
    // An object being switched off or destroyed hears nothing more.
    if (!c || !c->isLive() || !c->isActiveAndEnabled() || c->isDestroying() || !p.other.get()) continue;
    auto* l = dynamic_cast<PhysicsListener*>(c);
    try {
      if (p.trigger) {
        if (p.kind == Kind::Enter) l->OnTriggerEnter(other);
        else if (p.kind == Kind::Stay) l->OnTriggerStay(other);
        else l->OnTriggerExit(other);
      } else {
        if (p.kind == Kind::Enter) l->OnCollisionEnter(*p.collision);
        else if (p.kind == Kind::Stay) l->OnCollisionStay(*p.collision);
        else l->OnCollisionExit(*p.collision);
      }
    } catch (const std::exception& ex) {
      // A listener that throws is logged, and the remaining ones still get their call.
      Debug::LogException(target->name() + " (" + typeid(*c).name() + ") contact callback: " + ex.what());
    } catch (...) {
      Debug::LogException(target->name() + " (" + typeid(*c).name() + ") contact callback: unknown exception");
    }
  }
}

}  // namespace eng::detail
