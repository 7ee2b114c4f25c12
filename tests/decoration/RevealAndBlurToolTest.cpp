// The reveal tool and the blur brush on their tracks, and the gradient the reveal shows.
#include <gtest/gtest.h>

#include "decoration/GradientToMaterialSampler.h"
#include "decoration/PaintableBlurToolView.h"
#include "decoration/PaintableController.h"
#include "decoration/TextureRevealTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "framework/InputManager.h"
#include "progress/Progress.h"
#include "tests/decoration/PaintingFixture.h"

namespace {

TEST(TextureRevealTool, StartDepthFollowsTheNailShape) {
  const struct {
    NailShape shape;
    float z;
  } rows[] = {{NailShape::Oval, 6.0f},          {NailShape::Stiletto, 7.5f},  {NailShape::Coffin, 8.0f},
              {NailShape::Lipstick, 8.5f},      {NailShape::Mountain_Peak, 6.5f}, {NailShape::Edge, 8.5f},
              {NailShape::Stiletto_Square, 6.8f}};
  for (const auto& row : rows) EXPECT_FLOAT_EQ(TextureRevealTool::StartDepth(ToString(row.shape)), row.z) << ToString(row.shape);
  EXPECT_FLOAT_EQ(TextureRevealTool::StartDepth("Square"), 7.0f);
  EXPECT_FLOAT_EQ(TextureRevealTool::StartDepth(""), 7.0f);
}

struct RevealScene {
  RevealScene() : rt(painting_test::Quiet()) {
    Progress::Instance().SelectedNailShape = NailShape::Coffin;
    auto* track = rt.scene().CreateObject("Track");
    nailParent = rt.scene().CreateObject("NailParent");
    auto* nail = nailParent->CreateChild("Nail");
    nail->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), std::make_shared<eng::Material>("Standard"));
    sampler = nail->AddComponent<GradientToMaterialSampler>();
    sampler->useSharedMaterial = true;
    sampler->color = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    sampler->SetupColor();
    toolObj = track->CreateChild("RevealTool");
    toolObj->SetActive(false);
    tool = toolObj->AddComponent<TextureRevealTool>();
    tool->nailParent = nailParent;
    tool->p2 = track->CreateChild("End");
    tool->p2->transform().localPosition = {0.0f, 0.0f, -0.25f};
    tool->_horizontalBounds = {0.0f, 0.0f};
    tool->_verticalBounds = {-0.25f, 7.0f};
    TextureRevealTool::RevealFinishRequested.Add(nailParent, [this] { ++finishes; });
    toolObj->SetActive(true);
    rt.RunFrames(1);
  }
  eng::Runtime rt;
  eng::GameObject* nailParent = nullptr;
  eng::GameObject* toolObj = nullptr;
  TextureRevealTool* tool = nullptr;
  GradientToMaterialSampler* sampler = nullptr;
  int finishes = 0;
};

TEST(TextureRevealTool, RevealWaitsForTheFirstTouchAndNeverGoesBack) {
  RevealScene s;
  EXPECT_FLOAT_EQ(s.toolObj->transform().localPosition.z, 8.0f);  // Coffin
  EXPECT_FLOAT_EQ(s.tool->_verticalBounds.max, 8.0f);
  // Moved without a touch (a drag that began before the tool came out): nothing shows yet.
  s.tool->Move({0.0f, -1.5f});
  s.rt.RunFrames(5);
  EXPECT_LT(s.toolObj->transform().localPosition.z, 8.0f);
  EXPECT_FLOAT_EQ(s.sampler->reveal, 0.0f);

  InputManager::MouseDragStarted.Invoke({});
  s.tool->Move({0.0f, -1.5f});
  s.rt.RunFrames(1);
  const float shown = s.sampler->reveal;
  EXPECT_GT(shown, 0.0f);
  s.tool->Move({0.0f, 3.0f});  // back towards the tip: the tool does not come back
  s.rt.RunFrames(1);
  EXPECT_GE(s.sampler->reveal, shown);
  EXPECT_EQ(s.finishes, 0);
}

TEST(TextureRevealTool, EndsOnlyBelowTheCuticle) {
  RevealScene s;
  InputManager::MouseDragStarted.Invoke({});
  // To exactly z = 0: not past the end.
  s.tool->Move({0.0f, -8.0f});
  s.rt.RunFrames(1);
  EXPECT_EQ(s.finishes, 0);
  s.tool->Move({0.0f, -0.15f});
  s.rt.RunFrames(1);
  EXPECT_EQ(s.finishes, 1);
  EXPECT_GT(s.sampler->reveal, 0.9f);
}

TEST(GradientToMaterialSampler, ThirdColourAtTheCuticleSecondInTheMiddleFirstAtTheTip) {
  RevealScene s;
  const auto tex = s.sampler->texture();
  ASSERT_EQ(tex->width(), 256);
  EXPECT_EQ(tex->GetPixel(0, 0), eng::Color(0, 0, 1, 1));
  EXPECT_EQ(tex->GetPixel(115, 0), eng::Color(0, 1, 0, 1));  // 0.45: between the two middle keys
  EXPECT_NEAR(tex->GetPixel(255, 0).r, 1.0f, 0.02f);
  // The material gets the gradient, and the reveal every frame.
  auto material = s.nailParent->transform().GetChild(0)->gameObject()->GetComponent<eng::Renderer>()->sharedMaterial();
  EXPECT_EQ(material->GetTexture("_Gradient"), tex);
  s.sampler->reveal = 0.4f;
  s.rt.RunFrames(1);
  EXPECT_FLOAT_EQ(material->GetFloat("_Reveal"), 0.4f);
}

// The blur brush: it follows the finger sideways within its bounds (and springs back from an
// overshoot), only advances along the nail, and asks once to end past the tip.
TEST(PaintableBlurToolView, AdvancesOnlyAndAsksToEndPastTheTip) {
  eng::Runtime rt(painting_test::Quiet());
  auto* obj = rt.scene().CreateObject("BlurBrush");
  obj->SetActive(false);
  auto* tool = obj->AddComponent<PaintableBlurToolView>();
  tool->_horizontalBounds = {-1.0f, 1.0f};
  tool->_verticalBounds = {0.0f, 7.0f};
  int asks = 0;
  PaintableBlurToolView::BluringFinishRequested.Add(obj, [&] { ++asks; });
  obj->SetActive(true);
  rt.RunFrames(1);

  tool->Move({6.0f, 0.0f});  // far to the side: held 0.3 past the bound
  rt.RunFrames(1);
  EXPECT_LE(obj->transform().localPosition.x, 1.3f);
  EXPECT_GT(obj->transform().localPosition.x, 1.0f);
  rt.RunSeconds(3.0f);
  EXPECT_NEAR(obj->transform().localPosition.x, 1.0f, 0.01f);

  tool->Move({0.0f, 2.9f});
  rt.RunFrames(1);
  const float z = obj->transform().localPosition.z;
  EXPECT_GT(z, 2.0f);
  tool->Move({0.0f, -2.9f});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.z, z);

  tool->Move({0.0f, 9.0f});
  rt.RunFrames(1);
  EXPECT_EQ(asks, 1);
  // The pass ending stops the brush: no more asks.
  PaintableController::RequestBluringFinish.Invoke();
  rt.RunFrames(3);
  EXPECT_EQ(asks, 1);
  EXPECT_TRUE(tool->finished());
}

}  // namespace
