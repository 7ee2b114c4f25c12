#pragma once
// What a Bullet collision object stands for: its user pointer. The pair filter and the contact
// reports read it.
namespace eng::detail {

struct ColliderState;
struct BodyState;

struct ObjectLink {
  ColliderState* collider = nullptr;  // a collider's own object (static or trigger)
  BodyState* body = nullptr;          // a rigid body (its solid colliders as one shape)
  BodyState* follows = nullptr;       // the body a trigger rides on
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // a body that is not kinematic
  bool hollow = false;   // a body without solid colliders: touches nothing
};

}  // namespace eng::detail
