// Shaders registered from outside the engine draw through the real GL renderer: their property
// defaults, material values and fallback textures reach the program; an unknown or broken shader
// draws with the default after one log line; a shader registered again is rebuilt; and only
// enabled renderers are drawn. Runs offscreen when there is no display; skipped without GL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

namespace {

constexpr int kSize = 64;

eng::ShaderInfo FlatShader(const std::string& name, const std::string& body) {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = name;
  s.lit = false;
  s.properties = {{K::Color, "_Tint", 0.0f, eng::Color(0, 1, 0, 1)}, {K::Texture, "_Mask"}};
  s.samplers = {{"_Mask"}};
  s.fragmentSource = "uniform vec4 _Tint;\nuniform sampler2D _Mask;\nvoid main() {\n" + body + "\n}\n";
  return s;
}

class GlShaderTest : public ::testing::Test {
 protected:
  GlShaderTest() : rt_(Settings()) {}
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    s.headless = false;
    return s;
  }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    rt_.time().targetFrameRate = 0;
    eng::PlatformOptions options;
    options.width = kSize;
    options.height = kSize;
    if (!platform_.Init(rt_, options)) GTEST_SKIP() << "no OpenGL here";
    auto* cam = rt_.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -5};
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->backgroundColor = eng::Color(0, 0, 0, 1);
    rt_.scene().CreateObject("Light")->AddComponent<eng::Light>();
  }
  void TearDown() override { platform_.Shutdown(); }

  eng::MeshRenderer* AddQuad(const std::string& shader) {
    material_ = std::make_shared<eng::Material>(shader);
    return rt_.scene().CreateObject("quad")->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(4, 4), material_);
  }
  // The colour in the middle of the screen after a frame.
  eng::Color Centre() {
    rt_.Frame(1.0f / 60.0f);
    platform_.Render(rt_);
    auto shot = platform_.Capture({kSize / 2, kSize / 2, 1, 1});
    return shot ? shot->GetPixel(0, 0) : eng::Color(-1.0f);
  }
  static void ExpectRgb(const eng::Color& c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r, 0.02f);
    EXPECT_NEAR(c.g, g, 0.02f);
    EXPECT_NEAR(c.b, b, 0.02f);
  }

  eng::Runtime rt_;
  eng::SdlPlatform platform_;
  std::shared_ptr<eng::Material> material_;
};

TEST_F(GlShaderTest, ARegisteredShaderDrawsWithItsDefaultsMaterialValuesAndFallbackTextures) {
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/Flat", "fragColor = vec4(texture(_Mask, vUv).rgb * _Tint.rgb, 1.0);")));
  AddQuad("Test/Flat");
  ExpectRgb(Centre(), 0, 1, 0);  // the default tint over the white fallback of the missing mask
  material_->SetColor("_Tint", eng::Color(1, 0, 0, 1));
  ExpectRgb(Centre(), 1, 0, 0);
  // Half-grey mask texture: sampled through the material.
  material_->SetTexture("_Mask", std::make_shared<eng::Texture>(4, 4, eng::Color(0.5f, 0.5f, 0.5f, 1)));
  const eng::Color masked = Centre();
  EXPECT_NEAR(masked.r, 0.5f, 0.03f);
  EXPECT_NEAR(masked.g, 0.0f, 0.02f);
}

TEST_F(GlShaderTest, RegisteringAgainRebuildsTheProgram) {
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/Again", "fragColor = vec4(1.0, 0.0, 0.0, 1.0);")));
  AddQuad("Test/Again");
  ExpectRgb(Centre(), 1, 0, 0);
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/Again", "fragColor = vec4(0.0, 0.0, 1.0, 1.0);")));
  ExpectRgb(Centre(), 0, 0, 1);
}

TEST_F(GlShaderTest, UnknownAndBrokenShadersDrawVisiblyWithTheDefaultAfterOneLogLine) {
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/Broken", "fragColor = vec4(1.0) +;")));
  struct Case {
    const char* shader;
    const char* logged;
  };
  for (const Case& c : {Case{"Test/NobodyRegisteredThis", "\"Test/NobodyRegisteredThis\" is not known"},
                        Case{"Test/Broken", "\"Test/Broken\" does not build"}}) {
    SCOPED_TRACE(c.shader);
    auto* quad = AddQuad(c.shader);
    for (int i = 0; i < 3; ++i) {
      const eng::Color drawn = Centre();
      EXPECT_GT(drawn.r + drawn.g + drawn.b, 0.3f);  // the lit white default, not the black background
    }
    EXPECT_EQ(rt_.memoryLog().Count(c.logged), 1);
    eng::Destroy(quad->gameObject());
  }
}

TEST_F(GlShaderTest, OnlyEnabledRenderersAreDrawn) {
  ASSERT_TRUE(eng::ShaderLibrary::Register(FlatShader("Test/Shown", "fragColor = vec4(_Tint.rgb, 1.0);")));
  auto* quad = AddQuad("Test/Shown");
  ExpectRgb(Centre(), 0, 1, 0);
  quad->SetEnabled(false);
  ExpectRgb(Centre(), 0, 0, 0);
  quad->SetEnabled(true);
  ExpectRgb(Centre(), 0, 1, 0);
  quad->gameObject()->SetActive(false);
  ExpectRgb(Centre(), 0, 0, 0);
  quad->gameObject()->SetActive(true);
  ExpectRgb(Centre(), 0, 1, 0);
  eng::Destroy(quad->gameObject());
  ExpectRgb(Centre(), 0, 0, 0);
}

}  // namespace
