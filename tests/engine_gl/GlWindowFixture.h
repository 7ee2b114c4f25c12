#pragma once
// A small offscreen GL window (64 x 64) with a camera at z = -5 looking down +z and a light,
// for tests that draw through the real renderer; skipped where there is no GL.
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

namespace gltest {

inline constexpr int kSize = 64;

inline eng::ShaderInfo FlatShader(const std::string& name, const std::string& body) {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = name;
  s.lit = false;
  s.properties = {{K::Color, "_Tint", 0.0f, eng::Color(0, 1, 0, 1)}, {K::Texture, "_Mask"}};
  s.samplers = {{"_Mask"}};
  s.fragmentSource = "uniform vec4 _Tint;\nuniform sampler2D _Mask;\nvoid main() {\n" + body + "\n}\n";
  return s;
}

// A runtime that draws, with its log kept out of the test's output.
inline eng::RuntimeSettings WindowSettings() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  s.headless = false;
  return s;
}

// Opens the real window at width x height, unpaced; offscreen where there is no display.
// False where this machine has no GL.
inline bool OpenWindow(eng::Runtime& rt, eng::SdlPlatform& platform, int width, int height) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  rt.time().targetFrameRate = 0;
  eng::PlatformOptions options;
  options.width = width;
  options.height = height;
  return platform.Init(rt, options);
}

class GlWindowTest : public ::testing::Test {
 protected:
  GlWindowTest() : rt_(WindowSettings()) {}

  void SetUp() override {
    if (!OpenWindow(rt_, platform_, kSize, kSize)) GTEST_SKIP() << "no OpenGL here";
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
    DrawFrame();
    return PixelAt(kSize / 2, kSize / 2);
  }
  void DrawFrame() {
    rt_.Frame(1.0f / 60.0f);
    platform_.Render(rt_);
  }
  // A pixel of the last frame (origin bottom-left).
  eng::Color PixelAt(int x, int y) {
    auto shot = platform_.Capture({x, y, 1, 1});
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

}  // namespace gltest
