#pragma once
// A component that writes down every contact call it receives, as "enter <tag>" and the like.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"

namespace physics_test {

class Recorder : public eng::ComponentOf<Recorder>, public eng::PhysicsListener {
 public:
  std::vector<std::string> calls;
  std::vector<eng::Collision> collisions;  // enter and stay
  bool throwOnEnter = false;

  void OnTriggerEnter(eng::Collider* other) override {
    calls.push_back("enter " + other->tag());
    if (throwOnEnter) throw std::runtime_error("recorder refuses");
  }
  void OnTriggerStay(eng::Collider* other) override { calls.push_back("stay " + other->tag()); }
  void OnTriggerExit(eng::Collider* other) override { calls.push_back("exit " + other->tag()); }
  void OnCollisionEnter(const eng::Collision& c) override {
    calls.push_back("hit " + c.collider->tag());
    collisions.push_back(c);
  }
  void OnCollisionStay(const eng::Collision& c) override {
    calls.push_back("touch " + c.collider->tag());
    collisions.push_back(c);
  }
  void OnCollisionExit(const eng::Collision& c) override { calls.push_back("part " + c.collider->tag()); }

  // The calls with runs of the same call written once.
  std::vector<std::string> Runs() const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (out.empty() || out.back() != c) out.push_back(c);
    }
    return out;
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
};

}  // namespace physics_test
