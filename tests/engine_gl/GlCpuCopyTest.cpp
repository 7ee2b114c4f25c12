// A mesh or picture that is only drawn gives up its arrays once the driver holds them, and keeps
// showing frame after frame; one the game still reads or paints keeps its arrays and shows each
// change; a released one that code fills again is uploaded anew.
#include "GlWindowFixture.h"

namespace {

using gltest::FlatShader;
using gltest::kSize;

class GlCpuCopyTest : public gltest::GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(eng::ShaderLibrary::Register(
        FlatShader("Test/Masked", "fragColor = vec4(texture(_Mask, vUv).rgb * _Tint.rgb, 1.0);")));
  }
  eng::MeshRenderer* AddQuad(glm::vec3 at, std::shared_ptr<eng::Texture> mask, bool drawnOnly) {
    auto material = std::make_shared<eng::Material>("Test/Masked");
    material->SetColor("_Tint", eng::Color(1, 1, 1, 1));
    material->SetTexture("_Mask", mask);
    auto mesh = eng::MeshBuilder::Quad(1.5f, 1.5f);
    mesh->releaseAfterUpload = drawnOnly;
    mask->releaseAfterUpload = drawnOnly;
    auto* object = rt_.scene().CreateObject("quad");
    object->transform().localPosition = at;
    return object->AddComponent<eng::MeshRenderer>(mesh, material);
  }
  static std::shared_ptr<eng::Texture> Solid(eng::Color c) { return std::make_shared<eng::Texture>(4, 4, c); }
  // At the quads' depth the view is about 5.8 units tall: 11 pixels a unit.
  static constexpr int kLeft = kSize / 2 - 11, kRight = kSize / 2 + 11, kMiddle = kSize / 2;
};

TEST_F(GlCpuCopyTest, ADrawnOnlyMeshAndPictureFreeTheirArraysAndKeepShowing) {
  auto shown = Solid(eng::Color(1, 0, 0, 1));
  auto painted = Solid(eng::Color(0, 0, 1, 1));
  auto* drawnOnly = AddQuad({-1, 0, 0}, shown, true);
  auto* read = AddQuad({1, 0, 0}, painted, false);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    DrawFrame();
    ExpectRgb(PixelAt(kLeft, kMiddle), 1, 0, 0);
    ExpectRgb(PixelAt(kRight, kMiddle), 0, 0, 1);
  }
  EXPECT_TRUE(drawnOnly->mesh->cpuCopyReleased());
  EXPECT_EQ(drawnOnly->mesh->vertexCount(), 0);
  EXPECT_TRUE(drawnOnly->mesh->GetTriangles(0).empty());
  EXPECT_TRUE(shown->cpuCopyReleased());
  EXPECT_EQ(shown->data(), nullptr);
  EXPECT_EQ(shown->width(), 4);  // its size stays known
  // The bounds the culling and the bot read stay too.
  EXPECT_GT(drawnOnly->mesh->bounds.size().x, 1.0f);
  // What the game reads keeps every array.
  EXPECT_FALSE(read->mesh->cpuCopyReleased());
  EXPECT_EQ(read->mesh->vertexCount(), 4);
  EXPECT_FALSE(painted->cpuCopyReleased());
  ASSERT_NE(painted->data(), nullptr);
}

TEST_F(GlCpuCopyTest, APaintedPictureStillShowsEveryStrokeBesideReleasedOnes) {
  AddQuad({-1, 0, 0}, Solid(eng::Color(1, 0, 0, 1)), true);
  auto painted = Solid(eng::Color(0, 0, 1, 1));
  AddQuad({1, 0, 0}, painted, false);
  DrawFrame();
  for (int x = 0; x < painted->width(); ++x) {
    for (int y = 0; y < painted->height(); ++y) painted->SetPixel(x, y, eng::Color(0, 1, 0, 1));
  }
  painted->MarkChanged();
  DrawFrame();
  ExpectRgb(PixelAt(kRight, kMiddle), 0, 1, 0);
  ExpectRgb(PixelAt(kLeft, kMiddle), 1, 0, 0);
  EXPECT_EQ(painted->GetPixel(1, 1).g, 1.0f);
}

TEST_F(GlCpuCopyTest, AReleasedMeshOrPictureFilledAgainIsUploadedAnew) {
  auto shown = Solid(eng::Color(1, 0, 0, 1));
  auto* quad = AddQuad({-1, 0, 0}, shown, true);
  DrawFrame();
  ASSERT_TRUE(quad->mesh->cpuCopyReleased());
  // Code builds the mesh again, wider, so it reaches the middle of the screen, and gives the
  // picture new pixels.
  auto wide = eng::MeshBuilder::Quad(4.0f, 1.5f);
  quad->mesh->SetVertices(wide->vertices());
  quad->mesh->SetUVs(wide->uv());
  quad->mesh->SetNormals(wide->normals());
  quad->mesh->SetTriangles(wide->GetTriangles(0), 0);
  shown->Resize(4, 4, eng::Color(0, 1, 1, 1));
  EXPECT_FALSE(quad->mesh->cpuCopyReleased());
  EXPECT_FALSE(shown->cpuCopyReleased());
  DrawFrame();
  ExpectRgb(PixelAt(kLeft, kMiddle), 0, 1, 1);
  ExpectRgb(PixelAt(kMiddle + 8, kMiddle), 0, 1, 1);
  // Uploaded, both let go of their arrays again.
  EXPECT_TRUE(quad->mesh->cpuCopyReleased());
  EXPECT_TRUE(shown->cpuCopyReleased());
}

}  // namespace
