#pragma once
// Contact callbacks for components. A component that wants them also derives from this class:
//
//   class SandingTip : public eng::ComponentOf<SandingTip>, public eng::PhysicsListener {
//     void OnTriggerEnter(eng::Collider* other) override {
//       if (other->CompareTag("Dirt")) ...
//     }
//   };
//
// They are called after each physics step, on the live components of the object that holds the
// collider and of the object that holds its Rigidbody (when that is another object). Triggers
// get OnTrigger*, two solid colliders OnCollision*. Enter comes in the step the contact starts,
// Stay in every later step it lasts, Exit in the step it ends, or at once when either collider
// is disabled or destroyed (the other collider is still readable then).
namespace eng {

class Collider;
struct Collision;

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace eng
