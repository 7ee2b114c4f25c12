// The marble pattern on a powdered nail, as the real GL renderer draws it: each paint colour of
// the pattern shows as it is, whatever the powder under it (white swirls read white on a lavender
// nail), exactly as a nail plainly polished in that colour. Runs offscreen when there is no
// display; skipped without GL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/preparation/powdering/PowderingAssets.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "marble/MarblePaintableNailView.h"
#include "progress/GameEnums.h"
#include "tests/engine_gl/GlWindowFixture.h"

namespace {

constexpr int kSize = 64;

struct MarbleCase {
  const char* name;
  Powder powder;
  eng::Color paint;
};

class MarbleNailColourTest : public ::testing::TestWithParam<MarbleCase> {
 protected:
  MarbleNailColourTest() : rt_(gltest::WindowSettings()) {}
  void SetUp() override {
    if (!gltest::OpenWindow(rt_, platform_, kSize, kSize)) GTEST_SKIP() << "no OpenGL here";
    auto* cam = rt_.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -5};
    cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0, 0, 0, 1);
    // A soft light from the side, so no highlight washes the colours out.
    eng::GameObject* light = rt_.scene().CreateObject("Light");
    light->transform().SetLocalEulerAngles({30.0f, 40.0f, 0.0f});
    light->AddComponent<eng::Light>()->intensity = 0.5f;
    nail_ = rt_.scene().CreateObject("Nail")->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(4, 4), nullptr);
  }
  void TearDown() override { platform_.Shutdown(); }

  eng::Color Centre() {
    rt_.Frame(1.0f / 60.0f);
    platform_.Render(rt_);
    auto shot = platform_.Capture({kSize / 2, kSize / 2, 1, 1});
    return shot ? shot->GetPixel(0, 0) : eng::Color(-1.0f);
  }

  eng::Runtime rt_;
  eng::SdlPlatform platform_;
  eng::MeshRenderer* nail_ = nullptr;
};

TEST_P(MarbleNailColourTest, ThePatternShowsItsPaintAsAPlainPolishOfThatColourWould) {
  const MarbleCase c = GetParam();
  // The nail as a plain polish of the paint colour shows it.
  auto plain = std::make_shared<eng::Material>("Standard");
  plain->SetMainColor(c.paint);
  plain->SetFloat("_Glossiness", 0.82f);
  nail_->SetSharedMaterial(plain);
  const eng::Color expected = Centre();

  // The powdered nail, then the marble pattern of that paint dipped onto it.
  auto powder = powdering_assets::PowderMaterial(c.powder, false);
  powder->SetFloat("_Metallic", 0.0f);
  nail_->SetSharedMaterial(powder);
  const eng::Color powdered = Centre();
  auto* view = nail_->gameObject()->AddComponent<MarblePaintableNailView>();
  view->_renderer = nail_;
  view->ApplyPattern(std::make_shared<eng::Texture>(4, 4, c.paint));
  const eng::Color marbled = Centre();

  EXPECT_NEAR(marbled.r, expected.r, 0.03f) << c.name;
  EXPECT_NEAR(marbled.g, expected.g, 0.03f) << c.name;
  EXPECT_NEAR(marbled.b, expected.b, 0.03f) << c.name;
  // And it is not the powder's colour tinting it.
  const float fromPowder = std::max({std::abs(powdered.r - expected.r), std::abs(powdered.g - expected.g),
                                     std::abs(powdered.b - expected.b)});
  EXPECT_GT(fromPowder, 0.05f) << "the case tells the paint from the powder";
}

INSTANTIATE_TEST_SUITE_P(Powders, MarbleNailColourTest,
                         ::testing::Values(MarbleCase{"WhiteOnLavender", Powder::Lavender, {1.0f, 1.0f, 1.0f, 1.0f}},
                                           MarbleCase{"WhiteOnMidnightBlue", Powder::Midnight_Blue, {1.0f, 1.0f, 1.0f, 1.0f}},
                                           MarbleCase{"PinkOnPeach", Powder::Peach, {0.95f, 0.35f, 0.6f, 1.0f}},
                                           MarbleCase{"BlackOnClassicWhite", Powder::Classic_White, {0.05f, 0.05f, 0.06f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The colour clean water leaves: the table's for a gradient powder, the nail's own otherwise.
TEST(MarbleBaseColour, GradientPowdersTakeTheTableAndPlainPowdersTheirOwnColour) {
  const auto pinkOmbre = powdering_assets::PowderMaterial(Powder::Pink_Ombre, false);
  EXPECT_EQ(MarblePaintableNailView::BaseColorOf(*pinkOmbre, Powder::Pink_Ombre), eng::Color(0.76f, 0.67f, 0.96f, 1.0f));
  const auto lavender = powdering_assets::PowderMaterial(Powder::Lavender, false);
  const eng::Color own = MarblePaintableNailView::BaseColorOf(*lavender, Powder::Lavender);
  const eng::Color picture = MarblePaintableNailView::MeanColor(*lavender->GetTexture("_MainTex"));
  EXPECT_NEAR(own.r, picture.r, 1e-4f);
  EXPECT_NEAR(own.b, picture.b, 1e-4f);
  EXPECT_LT(own.g, 0.95f) << "a coloured powder is not white";
  EXPECT_EQ(own.a, 1.0f);
  // A material without a picture keeps its main colour.
  eng::Material bare("Standard");
  bare.SetMainColor({0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_EQ(MarblePaintableNailView::BaseColorOf(bare, Powder::Peach), eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
}
