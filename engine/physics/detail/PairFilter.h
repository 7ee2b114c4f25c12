#pragma once
// Decides which pairs of collision objects the broadphase keeps (see BulletScene::ShouldPair):
// layers, triggers, and "at least one of them moves by itself".
#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/ObjectLink.h"

namespace eng::detail {

class BulletScene;

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletScene& scene) : scene_(scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const BulletScene& scene_;
};

}  // namespace eng::detail
