// The stencil brush lays its colour from the nail's tip down to the cuticle: the colour layer, as
// the real GL renderer draws it, covers the part of the nail the brush has passed and nothing
// else, in the polish's colour. Runs offscreen when there is no display; skipped without GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/shaders/GameShaders.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine_gl/GlWindowFixture.h"

namespace {

using gltest::kSize;
constexpr float kNailLength = 4.0f;
const eng::Color kPolish{0.9f, 0.25f, 0.45f, 1.0f};

struct StrokeCase {
  const char* name;
  float amount;  // the share of the nail still bare: the brush has come down to v = amount
};

class ColourLayerStrokeTest : public ::testing::TestWithParam<StrokeCase> {
 protected:
  ColourLayerStrokeTest() : rt_(gltest::WindowSettings()) {}
  void SetUp() override {
    if (!gltest::OpenWindow(rt_, platform_, kSize, kSize)) GTEST_SKIP() << "no OpenGL here";
    auto* cam = rt_.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -5};
    camera_ = cam->AddComponent<eng::Camera>();
    camera_->backgroundColor = eng::Color(0, 0, 0, 1);
    eng::GameObject* light = rt_.scene().CreateObject("Light");
    light->transform().SetLocalEulerAngles({30.0f, 40.0f, 0.0f});
    light->AddComponent<eng::Light>()->intensity = 0.5f;
    // A nail seen from above: uv v runs from the cuticle (0, bottom) to the tip (1, top).
    layer_ = MakeGameMaterial(game_shaders::kNailColorLayer);
    layer_->SetMainTexture(std::make_shared<eng::Texture>(4, 4, kPolish));
    rt_.scene().CreateObject("Nail")->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(kNailLength, kNailLength), layer_);
  }
  void TearDown() override { platform_.Shutdown(); }

  // The picture at nail fraction v along the middle of the nail.
  eng::Color At(float v) {
    const glm::vec3 p = camera_->WorldToScreenPoint({0.0f, (v - 0.5f) * kNailLength, 0.0f});
    auto shot = platform_.Capture({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1});
    return shot ? shot->GetPixel(0, 0) : eng::Color(-1.0f);
  }

  eng::Runtime rt_;
  eng::SdlPlatform platform_;
  eng::Camera* camera_ = nullptr;
  std::shared_ptr<eng::Material> layer_;
};

TEST_P(ColourLayerStrokeTest, TheColourCoversTheNailFromTheTipDownToTheBrush) {
  const StrokeCase c = GetParam();
  layer_->SetFloat("_Amount", c.amount);
  rt_.Frame(1.0f / 60.0f);
  platform_.Render(rt_);
  for (float v : {0.04f, 0.15f, 0.3f, 0.45f, 0.55f, 0.7f, 0.85f, 0.96f}) {
    if (std::abs(v - c.amount) < 0.08f) continue;  // the stroke's soft front
    SCOPED_TRACE("at v = " + std::to_string(v));
    const eng::Color seen = At(v);
    ASSERT_GE(seen.r, 0.0f) << "no picture";
    const bool painted = std::max({seen.r, seen.g, seen.b}) > 0.08f;
    EXPECT_EQ(painted, v > c.amount) << "seen (" << seen.r << ", " << seen.g << ", " << seen.b << ")";
    if (painted) {
      EXPECT_GT(seen.r, seen.g + 0.1f) << "in the polish's colour";
      EXPECT_GT(seen.r, seen.b) << "in the polish's colour";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Strokes, ColourLayerStrokeTest,
                         ::testing::Values(StrokeCase{"NotBegun", 1.0f}, StrokeCase{"AFifthDown", 0.8f},
                                           StrokeCase{"HalfDown", 0.5f}, StrokeCase{"NearlyAtTheCuticle", 0.2f},
                                           StrokeCase{"AllCovered", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
