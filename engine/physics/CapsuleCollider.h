#pragma once
// A capsule collider: a cylinder with round ends along one of the object's axes. `height` is the
// whole length, ends included (a height below twice the radius gives a sphere).
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float capsuleRadius, float capsuleHeight, int axis = 1)
      : radius(capsuleRadius), height(capsuleHeight), direction(axis) {}

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z

  void Describe(ShapeDesc& out) const override;
};

}  // namespace eng
