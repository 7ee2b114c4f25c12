// Static batching merges parts that only draw, one mesh per look, baked where they stood, and
// leaves alone whatever may move, toggle, blend or be restyled later.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/StaticBatching.h"

namespace {

using eng::Color;

std::shared_ptr<eng::Material> Paint(Color color, float gloss = 0.3f) {
  auto m = std::make_shared<eng::Material>("Standard");
  m->SetMainColor(color);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

class Spinner : public eng::ComponentOf<Spinner> {};

class StaticBatchingTest : public ::testing::Test {
 protected:
  StaticBatchingTest() : rt_(Settings()) {
    root_ = rt_.scene().CreateObject("Room");
    root_->transform().localPosition = {10.0f, 0.0f, 0.0f};
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::MeshRenderer* Part(const char* name, glm::vec3 at, std::shared_ptr<eng::Material> material,
                          eng::GameObject* parent = nullptr) {
    auto* obj = (parent ? parent : root_)->CreateChild(name);
    obj->transform().localPosition = at;
    return obj->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), std::move(material));
  }
  // The renderers drawn from now on, by object name.
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (eng::Renderer* r : eng::RenderRegistry::Of(rt_).renderers.items()) names.push_back(r->gameObject()->name());
    return names;
  }
  eng::MeshRenderer* Batch(int n) {
    eng::Transform* t = root_->transform().Find("Static Batch " + std::to_string(n));
    return t ? t->gameObject()->GetComponent<eng::MeshRenderer>() : nullptr;
  }

  eng::Runtime rt_;
  eng::GameObject* root_ = nullptr;
};

TEST_F(StaticBatchingTest, PartsOfOneLookBecomeOneMeshWhereTheyStoodWithTheirColoursInTheVertices) {
  auto* group = root_->CreateChild("Shelf");
  group->transform().localPosition = {0.0f, 1.0f, 0.0f};
  group->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  Part("Pink", {0.5f, 0.0f, 0.0f}, Paint(Color(1.0f, 0.5f, 0.5f, 1.0f)), group)->gameObject()->transform().localScale = {2, 2, 2};
  Part("Mint", {-1.0f, 0.0f, 0.0f}, Paint(Color(0.5f, 1.0f, 0.8f, 1.0f)));
  const auto result = eng::StaticBatching::Combine(*root_);
  EXPECT_EQ(result.merged, 2);
  EXPECT_EQ(result.batches, 1);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"Static Batch 1"});
  // The parts stay, without their renderers.
  ASSERT_NE(root_->transform().FindDeep("Pink"), nullptr);
  EXPECT_EQ(root_->transform().FindDeep("Pink")->gameObject()->GetComponent<eng::MeshRenderer>(), nullptr);

  eng::MeshRenderer* batch = Batch(1);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->sharedMaterial()->color(), Color(1.0f));
  EXPECT_FLOAT_EQ(batch->sharedMaterial()->GetFloat("_Glossiness"), 0.3f);
  const eng::Mesh& mesh = *batch->mesh;
  ASSERT_EQ(mesh.vertexCount(), 8);
  ASSERT_EQ(mesh.GetTriangles().size(), 12u);
  // Pink: each corner of the quad scaled by 2, turned a quarter about y and moved up 1 with the
  // shelf (in the room's space, not the world's), in its own colour; mint beside it.
  const glm::mat4 toRoot = group->transform().localMatrix() * root_->transform().FindDeep("Pink")->localMatrix();
  const glm::mat4 mintAt = glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, 0.0f, 0.0f));
  auto quad = eng::MeshBuilder::Quad();
  for (const auto& [m, colour] : {std::pair{toRoot, Color(1.0f, 0.5f, 0.5f, 1.0f)}, std::pair{mintAt, Color(0.5f, 1.0f, 0.8f, 1.0f)}}) {
    for (const glm::vec3& corner : quad->vertices()) {
      const glm::vec3 expected = glm::vec3(m * glm::vec4(corner, 1.0f));
      int found = -1;
      for (int i = 0; i < mesh.vertexCount(); ++i) {
        if (glm::distance(mesh.vertices()[static_cast<std::size_t>(i)], expected) < 1e-5f) found = i;
      }
      ASSERT_GE(found, 0) << expected.x << " " << expected.y << " " << expected.z;
      EXPECT_EQ(mesh.colors()[static_cast<std::size_t>(found)], colour);
      EXPECT_NEAR(glm::length(mesh.normals()[static_cast<std::size_t>(found)]), 1.0f, 1e-5f);
    }
  }
  // Bounds cover both, in the root's space.
  EXPECT_LT(mesh.bounds.min().x, -1.4f);
}

TEST_F(StaticBatchingTest, WhatMayMoveToggleBlendOrBeRestyledStaysItsOwnDraw) {
  struct Case {
    const char* name;
    std::function<void(eng::GameObject* part)> setUp;
  };
  const std::vector<Case> cases = {
      {"switched off (shown later)", [](eng::GameObject* p) { p->SetActive(false); }},
      {"carrying a behaviour", [](eng::GameObject* p) { p->AddComponent<Spinner>(); }},
      {"under a behaviour", [](eng::GameObject* p) { p->transform().parent()->gameObject()->AddComponent<Spinner>(); }},
      {"blended", [](eng::GameObject* p) { p->GetComponent<eng::MeshRenderer>()->sharedMaterial()->SetRenderQueue(3000); }},
      {"with a layer laid over it", [](eng::GameObject* p) {
         auto* r = p->GetComponent<eng::MeshRenderer>();
         r->SetSharedMaterials({r->sharedMaterial(), Paint(Color(1, 1, 1, 1))});
       }},
      {"with a renderer switched off", [](eng::GameObject* p) { p->GetComponent<eng::MeshRenderer>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root_ = rt_.scene().CreateObject(c.name);
    Part("A", {0, 0, 0}, Paint(Color(1, 0, 0, 1)));
    Part("B", {1, 0, 0}, Paint(Color(0, 1, 0, 1)));
    auto* holder = root_->CreateChild("Holder");
    auto* odd = Part("Odd", {2, 0, 0}, Paint(Color(0, 0, 1, 1)), holder)->gameObject();
    c.setUp(odd);
    const auto result = eng::StaticBatching::Combine(*root_);
    EXPECT_EQ(result.merged, 2);
    EXPECT_EQ(result.batches, 1);
    EXPECT_NE(odd->GetComponent<eng::MeshRenderer>(), nullptr);
  }
}

TEST_F(StaticBatchingTest, LooksApartInAnythingButTheTintAreBatchedApartAndALoneLookIsLeft) {
  Part("A", {0, 0, 0}, Paint(Color(1, 0, 0, 1), 0.3f));
  Part("B", {1, 0, 0}, Paint(Color(0, 1, 0, 1), 0.3f));
  Part("GlossyA", {2, 0, 0}, Paint(Color(1, 0, 0, 1), 0.9f));
  Part("GlossyB", {3, 0, 0}, Paint(Color(1, 1, 0, 1), 0.9f));
  Part("OtherLayer", {4, 0, 0}, Paint(Color(1, 0, 0, 1), 0.3f))->gameObject()->layer = 5;
  auto unlit = std::make_shared<eng::Material>("Unlit/Color");
  Part("Lone", {5, 0, 0}, unlit);
  const auto result = eng::StaticBatching::Combine(*root_);
  EXPECT_EQ(result.batches, 2);
  EXPECT_EQ(result.merged, 4);
  std::vector<std::string> drawn = Drawn();
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"Lone", "OtherLayer", "Static Batch 1", "Static Batch 2"}));
}

TEST_F(StaticBatchingTest, AMirroredPartKeepsItsFrontFaceOutwards) {
  Part("Plain", {0, 0, 0}, Paint(Color(1, 1, 1, 1)));
  auto* mirrored = Part("Mirrored", {2, 0, 0}, Paint(Color(1, 1, 1, 1)));
  mirrored->gameObject()->transform().localScale = {-1.0f, 1.0f, 1.0f};
  ASSERT_EQ(eng::StaticBatching::Combine(*root_).batches, 1);
  const eng::Mesh& mesh = *Batch(1)->mesh;
  const auto& tri = mesh.GetTriangles();
  const auto& v = mesh.vertices();
  // Each triangle's winding agrees with its normals in both halves, as it did in the quad.
  auto quad = eng::MeshBuilder::Quad();
  const auto& q = quad->GetTriangles();
  const glm::vec3 quadFace = glm::cross(quad->vertices()[q[1]] - quad->vertices()[q[0]], quad->vertices()[q[2]] - quad->vertices()[q[0]]);
  const float quadSign = glm::dot(quadFace, quad->normals()[q[0]]);
  for (std::size_t k = 0; k < tri.size(); k += 3) {
    const glm::vec3 face = glm::cross(v[tri[k + 1]] - v[tri[k]], v[tri[k + 2]] - v[tri[k]]);
    EXPECT_GT(glm::dot(face, mesh.normals()[tri[k]]) * quadSign, 0.0f) << "triangle " << k / 3;
  }
}

}  // namespace
