// A static batch draws the same picture as the parts it merged, in one draw call: lit boxes in
// their own colours, turned, scaled and mirrored, under a moved root.
#include "GlWindowFixture.h"

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/render/StaticBatching.h"

namespace {

using gltest::kSize;

class GlStaticBatchTest : public gltest::GlWindowTest {};

TEST_F(GlStaticBatchTest, TheBatchLooksLikeItsPartsInOneDrawCall) {
  auto* root = rt_.scene().CreateObject("Room");
  root->transform().localPosition = {0.3f, -0.2f, 0.5f};
  root->transform().SetLocalEulerAngles({0.0f, 15.0f, 0.0f});
  struct PartSpec {
    glm::vec3 at, euler, scale;
    eng::Color color;
  };
  const PartSpec parts[] = {{{-1.3f, 0.8f, 0.0f}, {20, 30, 0}, {1, 1, 1}, {1.0f, 0.4f, 0.5f, 1}},
                            {{1.2f, 0.9f, 0.3f}, {0, -40, 10}, {1.4f, 0.6f, 1.0f}, {0.3f, 0.9f, 0.6f, 1}},
                            {{0.0f, -1.0f, 0.0f}, {35, 0, 25}, {-1.0f, 1.0f, 1.0f}, {0.9f, 0.8f, 0.2f, 1}},
                            {{-1.0f, -1.2f, -0.5f}, {0, 60, 0}, {0.8f, 0.8f, -0.8f}, {0.5f, 0.6f, 1.0f, 1}}};
  for (const PartSpec& p : parts) {
    auto* obj = root->CreateChild("box");
    obj->transform().localPosition = p.at;
    obj->transform().SetLocalEulerAngles(p.euler);
    obj->transform().localScale = p.scale;
    auto material = std::make_shared<eng::Material>("Standard");
    material->SetMainColor(p.color);
    material->SetFloat("_Glossiness", 0.6f);
    obj->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Box(glm::vec3(0.9f)), material);
  }
  DrawFrame();
  EXPECT_EQ(platform_.renderer()->drawCalls(), 4);
  auto before = platform_.Capture({0, 0, kSize, kSize});
  ASSERT_EQ(eng::StaticBatching::Combine(*root).batches, 1);
  DrawFrame();
  EXPECT_EQ(platform_.renderer()->drawCalls(), 1);
  auto after = platform_.Capture({0, 0, kSize, kSize});
  ASSERT_TRUE(before && after);
  int lit = 0, differing = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const eng::Color a = before->GetPixel(x, y), b = after->GetPixel(x, y);
      lit += a.r + a.g + a.b > 0.1f;
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03f;
    }
  }
  EXPECT_GT(lit, kSize * kSize / 12);  // the boxes are in view
  EXPECT_EQ(differing, 0);
}

}  // namespace
