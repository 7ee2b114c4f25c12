// On a software GL the scene is drawn smaller and stretched onto the window with FXAA, the UI
// at full size: the scene still fills the whole frame to its last pixel, a slanted edge comes out
// smooth, not stepped, and a flat colour comes out exactly as drawn.
#include "GlWindowFixture.h"

#include "engine/backend/sdl/GlRenderer.h"

namespace {

using gltest::kSize;

class GlFrameQualityTest : public gltest::GlWindowTest {
 protected:
  eng::MeshRenderer* AddFlat(eng::Color color, float size, float roll) {
    auto material = std::make_shared<eng::Material>("Unlit/Color");
    material->SetMainColor(color);
    auto* quad = rt_.scene().CreateObject("quad");
    quad->transform().SetLocalEulerAngles({0.0f, 0.0f, roll});
    return quad->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(size, size), material);
  }
};

TEST_F(GlFrameQualityTest, TheSceneFillsTheFrameInItsOwnColourToTheLastPixel) {
  AddFlat(eng::Color(0.8f, 0.3f, 0.5f, 1.0f), 40.0f, 0.0f);
  DrawFrame();
  auto frame = platform_.Capture({0, 0, kSize, kSize});
  ASSERT_TRUE(frame);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (x != 0 && y != 0 && x != kSize - 1 && y != kSize - 1 && x != kSize / 2) continue;
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      ExpectRgb(frame->GetPixel(x, y), 0.8f, 0.3f, 0.5f);
    }
  }
}

TEST_F(GlFrameQualityTest, ASlantedEdgeIsSmoothedWhereTheFrameIsNotMultisampled) {
  const eng::FrameQuality& quality = platform_.renderer()->quality();
  if (!quality.fxaa) GTEST_SKIP() << "this GL multisamples the scene";
  // A white square turned 30 degrees on black: along its edges some pixels must lie between.
  AddFlat(eng::Color(1, 1, 1, 1), 3.0f, 30.0f);
  DrawFrame();
  auto frame = platform_.Capture({0, 0, kSize, kSize});
  ASSERT_TRUE(frame);
  int between = 0, white = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float v = frame->GetPixel(x, y).g;
      between += v > 0.15f && v < 0.85f;
      white += v >= 0.85f;
    }
  }
  EXPECT_GT(white, 100);
  // The square's outline is about 4 x 36 pixels long; a stepped edge has almost none between.
  EXPECT_GT(between, 60);
}

}  // namespace
