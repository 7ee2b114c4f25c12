// Shaders registered from outside the engine draw through the real GL renderer: their property
// defaults, material values and fallback textures reach the program; an unknown or broken shader
// draws with the default after one log line; a shader registered again is rebuilt; and only
// enabled renderers are drawn. Runs offscreen when there is no display; skipped without GL.
#include "GlWindowFixture.h"

namespace {

using gltest::FlatShader;
using GlShaderTest = gltest::GlWindowTest;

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
