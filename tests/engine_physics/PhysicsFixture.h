/*
 * Gives each test a fresh runtime with physics installed, then builds objects in that runtime's
 * scene. The shape builders go through one object builder that places and tags, add a single
 * collider and return it, so a case reaches the object through the collider. Cases then either
 * query through the static eng::Physics calls at once or advance time in whole fixed steps.
 */
#pragma once
// A runtime with its physics world, and small builders for the scenes the physics tests use.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace physics_test {

// The flat floors and sheets the cases cast against.
inline std::shared_ptr<eng::Mesh> Grid(int n, float size) { return eng::MeshBuilder::Grid(n, size); }

class PhysicsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so rt_ must stay declared above physics_: Install
  // needs a finished runtime.
  PhysicsTest() : rt_(Settings()), physics_(eng::Physics::Install(rt_)) {}

  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }

  eng::GameObject* Object(const std::string& name, const glm::vec3& position, const std::string& tag = "Untagged") {
    eng::GameObject* go = rt_.scene().CreateObject(name);
    go->transform().localPosition = position;
    go->tag = tag;
    return go;
  }
  eng::BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                        const std::string& tag = "Untagged") {
    return Object(name, position, tag)->AddComponent<eng::BoxCollider>(size);
  }
  eng::SphereCollider* Sphere(const std::string& name, const glm::vec3& position, float radius,
                              const std::string& tag = "Untagged") {
    return Object(name, position, tag)->AddComponent<eng::SphereCollider>(radius);
  }
  eng::MeshCollider* MeshAt(const std::string& name, const glm::vec3& position, std::shared_ptr<eng::Mesh> mesh) {
    return Object(name, position)->AddComponent<eng::MeshCollider>(std::move(mesh));
  }
  // One frame of exactly one physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt_.Frame(eng::Time::kFixedDeltaTime);
  }

  eng::Runtime rt_;
  // Cases switch world settings such as autoSyncTransforms here, and the static query calls then
  // follow them.
  eng::PhysicsSystem& physics_;
};

}  // namespace physics_test
