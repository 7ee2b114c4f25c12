// What the renderer leaves out and what it skips re-sending must never change a picture: draws
// that share a program each show their own material's values and textures, frame after frame;
// a mesh wholly outside the camera's view is not drawn while one crossing its edge is; and a
// mesh whose vertices code moved (without new bounds) is judged where its vertices are; and
// shaders readied ahead of their first use leave the frame untouched.
#include "GlWindowFixture.h"

#include "engine/backend/sdl/GlRenderer.h"

namespace {

using gltest::FlatShader;
using gltest::kSize;

class GlDrawStateTest : public gltest::GlWindowTest {
 protected:
  eng::MeshRenderer* AddTinted(glm::vec3 at, float size, eng::Color tint, std::shared_ptr<eng::Texture> mask = nullptr) {
    auto material = std::make_shared<eng::Material>("Test/Tinted");
    material->SetColor("_Tint", tint);
    if (mask) material->SetTexture("_Mask", std::move(mask));
    auto* object = rt_.scene().CreateObject("quad");
    object->transform().localPosition = at;
    return object->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(size, size), material);
  }
  void SetUp() override {
    GlWindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(eng::ShaderLibrary::Register(
        FlatShader("Test/Tinted", "fragColor = vec4(texture(_Mask, vUv).rgb * _Tint.rgb, 1.0);")));
  }
  int DrawCalls() { return platform_.renderer()->drawCalls(); }
  // At the quads' depth the view is about 5.8 units tall: 11 pixels a unit.
  static constexpr int kLeft = kSize / 2 - 11, kRight = kSize / 2 + 11;
};

TEST_F(GlDrawStateTest, DrawsSharingAProgramEachShowTheirOwnMaterialFrameAfterFrame) {
  auto grey = std::make_shared<eng::Texture>(4, 4, eng::Color(0.5f, 0.5f, 0.5f, 1));
  auto* left = AddTinted({-1, 0, 0}, 1.5f, eng::Color(1, 0, 0, 1));
  auto* right = AddTinted({1, 0, 0}, 1.5f, eng::Color(0, 0, 1, 1), grey);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    DrawFrame();
    ExpectRgb(PixelAt(kLeft, kSize / 2), 1, 0, 0);
    const eng::Color r = PixelAt(kRight, kSize / 2);
    EXPECT_NEAR(r.b, 0.5f, 0.03f);
    EXPECT_NEAR(r.r, 0.0f, 0.02f);
  }
  // The materials trade values and textures: each quad shows its new ones.
  left->sharedMaterial()->SetColor("_Tint", eng::Color(0, 1, 0, 1));
  left->sharedMaterial()->SetTexture("_Mask", grey);
  right->sharedMaterial()->SetColor("_Tint", eng::Color(1, 1, 0, 1));
  right->sharedMaterial()->SetTexture("_Mask", nullptr);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    DrawFrame();
    const eng::Color l = PixelAt(kLeft, kSize / 2);
    EXPECT_NEAR(l.g, 0.5f, 0.03f);
    EXPECT_NEAR(l.r, 0.0f, 0.02f);
    ExpectRgb(PixelAt(kRight, kSize / 2), 1, 1, 0);
  }
}

TEST_F(GlDrawStateTest, OnlyWhatLiesWhollyOutsideTheViewIsLeftOut) {
  struct Case {
    const char* name;
    glm::vec3 at;
    bool drawn;
  };
  for (const Case& c : {Case{"in the middle", {0, 0, 0}, true}, Case{"far to the side", {20, 0, 0}, false},
                        Case{"far above", {0, 20, 0}, false}, Case{"behind the camera", {0, 0, -10}, false},
                        Case{"past the far plane", {0, 0, 2000}, false}, Case{"across the right edge", {3.3f, 0, 0}, true}}) {
    SCOPED_TRACE(c.name);
    auto* quad = AddTinted(c.at, 1.5f, eng::Color(1, 0, 0, 1));
    DrawFrame();
    EXPECT_EQ(DrawCalls(), c.drawn ? 1 : 0);
    eng::Destroy(quad->gameObject());
    rt_.Frame(1.0f / 60.0f);
  }
  // The one across the edge shows in the last column.
  AddTinted({3.3f, 0, 0}, 1.5f, eng::Color(1, 0, 0, 1));
  DrawFrame();
  ExpectRgb(PixelAt(kSize - 1, kSize / 2), 1, 0, 0);
}

TEST_F(GlDrawStateTest, AMeshIsJudgedWhereItsVerticesAreNotWhereItsOldBoundsSay) {
  auto* quad = AddTinted({0, 0, 0}, 1.5f, eng::Color(1, 0, 0, 1));
  std::shared_ptr<eng::Mesh> mesh = quad->mesh;
  for (glm::vec3& v : mesh->MutableVertices()) v.x += 20.0f;
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  DrawFrame();
  EXPECT_EQ(DrawCalls(), 0);
  ExpectRgb(PixelAt(kSize / 2, kSize / 2), 0, 0, 0);
  // Moved back by code that leaves the bounds out in the distance.
  for (glm::vec3& v : mesh->MutableVertices()) v.x -= 20.0f;
  mesh->MarkChanged();
  DrawFrame();
  EXPECT_EQ(DrawCalls(), 1);
  ExpectRgb(PixelAt(kSize / 2, kSize / 2), 1, 0, 0);
}

TEST_F(GlDrawStateTest, ShadersAreReadiedInTheFramesBeforeTheirFirstUseWithoutTouchingThem) {
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/NotYetUsed", "fragColor = vec4(1.0) +;")));
  // Nothing in the scene names the shader; the frames after the first build it anyway.
  for (int frame = 0; frame < 30; ++frame) DrawFrame();
  EXPECT_EQ(rt_.memoryLog().Count("\"Test/NotYetUsed\" does not build"), 1);
  for (int x : {0, kSize / 2, kSize - 1}) ExpectRgb(PixelAt(x, kSize / 2), 0, 0, 0);
  // Its first use draws at once, with the default, and says nothing more.
  auto* quad = AddTinted({0, 0, 0}, 1.5f, eng::Color(1, 0, 0, 1));
  quad->sharedMaterial()->SetShader("Test/NotYetUsed");
  const eng::Color drawn = Centre();
  EXPECT_GT(drawn.r + drawn.g + drawn.b, 0.3f);
  EXPECT_EQ(rt_.memoryLog().Count("\"Test/NotYetUsed\" does not build"), 1);
}

}  // namespace
