#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/BulletScene.h"

namespace eng::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  if (!objectA || !objectB) return false;
  const auto* linkA = static_cast<const ObjectLink*>(objectA->getUserPointer());
  const auto* linkB = static_cast<const ObjectLink*>(objectB->getUserPointer());
  // Objects of our own always carry a link; anything else (a probe) is left alone.
  if (!linkA || !linkB) return false;
  return scene_.ShouldPair(*linkA, *linkB);
}

}  // namespace eng::detail
