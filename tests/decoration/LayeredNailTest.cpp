// A master class on the real painting step: three colours picked, a stripe dragged after each, the
// reveal of their gradient, and the end of the step; and the stripe tool's own rules of movement.
#include <gtest/gtest.h>

#include "content/hand/NailShapes.h"
#include "content/painting/PaintingStep.h"
#include "content/painting/PolishColors.h"
#include "decoration/GradientToMaterialSampler.h"
#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/LayeredNailStartButton.h"
#include "decoration/PaintableColorChangeButtonView.h"
#include "decoration/PaintableController.h"
#include "decoration/TextureRevealTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/InputManager.h"
#include "progress/Progress.h"
#include "tests/decoration/PaintingFixture.h"

namespace {

struct MasterClass {
  MasterClass() : rt(painting_test::Quiet()) {
    Progress::Instance().SetIS_LayeredNails_LEVEL(true);
    Progress::Instance().SetIS_VIP_LEVEL(true);
    Progress::Instance().SelectedNailShape = NailShape::Oval;
    decoration = rt.scene().CreateObject("DecorationStep");
    standIn = decoration->CreateChild("ShapedNail");
    standIn->AddComponent<eng::MeshRenderer>(MakeNailMesh(NailShape::Oval, 0.012f, 0.01f),
                                             std::make_shared<eng::Material>("Standard"));
    step = BuildPaintingStep({decoration, standIn, nullptr, nullptr, nullptr, nullptr});
    recorder = rt.scene().CreateObject("Recorder");
    PaintableController::StepFinished.Add(recorder, [this] { ++finished; });
    PaintableController::RequestRevealStart.Add(recorder, [this] { ++revealStarts; });
    LayeredNailPaintableTool::RequestShowColorCanvas.Add(recorder, [this] { ++stripesDone; });
    rt.RunFrames(1);
  }

  // A touch that pushes the shown tool `along` its track every frame until `done` or 120
  // frames (how the finger's move on screen becomes a move on the track is the cameras' part).
  template <class Done>
  void Drag(float along, Done done) {
    InputManager::MouseDragStarted.Invoke({270.0f, 480.0f});
    for (int i = 0; i < 120 && !done(); ++i) {
      step.stripeTool->Move({0.0f, along});
      step.revealTool->Move({0.0f, along});
      rt.RunFrames(1);
    }
    InputManager::MouseDragEnded.Invoke({270.0f, 480.0f});
    rt.RunFrames(1);
  }

  eng::Color PaintAt(float u, float v) const {
    const auto& tex = *step.nailView->gameObject()->GetComponent<eng::PaintableTexture>()->texture();
    return tex.GetPixel(static_cast<int>(u * tex.width()), static_cast<int>(v * tex.height()));
  }

  eng::Runtime rt;
  eng::GameObject* decoration = nullptr;
  eng::GameObject* standIn = nullptr;
  PaintingStep step;
  eng::GameObject* recorder = nullptr;
  int finished = 0, revealStarts = 0, stripesDone = 0;
};

void ExpectNear(eng::Color got, eng::Color want) {
  EXPECT_NEAR(got.r, want.r, 0.08f);
  EXPECT_NEAR(got.g, want.g, 0.08f);
  EXPECT_NEAR(got.b, want.b, 0.08f);
}

TEST(LayeredNails, ThreeStripesInThreeColoursThenTheRevealEndsTheStep) {
  MasterClass m;
  const auto& palette = polish_colors::All();
  const PaintableColorConfig* picks[3] = {palette[0].get(), palette[7].get(), palette[5].get()};
  m.step.layeredStart->OpenLayeredNail();
  m.rt.RunFrames(1);
  ASSERT_TRUE(m.step.controller->isPainting());

  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    PaintableColorChangeButtonView::ColorSelected.Invoke(picks[k]);
    m.rt.RunFrames(1);
    m.Drag(0.9f, [&] { return m.stripesDone > k; });
    EXPECT_EQ(m.stripesDone, k + 1);
  }
  // Three bands side by side, in pick order across the nail.
  for (int k = 0; k < 3; ++k) ExpectNear(m.PaintAt((1.0f + 2.0f * k) / 6.0f, 0.5f), picks[k]->color);
  EXPECT_EQ(m.revealStarts, 0);

  // Half a second after the third stripe the nail takes the reveal material and its gradient.
  m.rt.RunSeconds(0.6f);
  ASSERT_EQ(m.revealStarts, 1);
  auto* sampler = m.step.nailView->gameObject()->GetComponent<GradientToMaterialSampler>();
  ASSERT_NE(sampler, nullptr);
  auto* renderer = m.step.nailView->gameObject()->GetComponent<eng::Renderer>();
  EXPECT_EQ(renderer->sharedMaterial()->GetTexture("_Gradient"), sampler->texture());
  ExpectNear(sampler->texture()->GetPixel(0, 0), picks[2]->color);
  ExpectNear(sampler->texture()->GetPixel(255, 0), picks[0]->color);
  EXPECT_TRUE(m.step.revealTool->gameObject()->activeInHierarchy());

  // Drawn back towards the cuticle, the tool reveals the gradient and passes it.
  float lastReveal = 0.0f;
  m.Drag(-0.3f, [&] {
    EXPECT_GE(sampler->reveal, lastReveal);
    lastReveal = sampler->reveal;
    return m.finished > 0;
  });
  EXPECT_EQ(m.finished, 1);
  EXPECT_GT(lastReveal, 0.88f);
  EXPECT_FALSE(m.step.controllerObject->activeSelf());
  EXPECT_FALSE(m.step.revealTool->gameObject()->activeSelf());
}

// The stripe tool alone: forward only, never sideways, complete only past the end of its track.
TEST(LayeredNailPaintableTool, RunsForwardOnlyAndCompletesPastTheEnd) {
  eng::Runtime rt(painting_test::Quiet());
  auto* obj = rt.scene().CreateObject("StripeTool");
  auto* tool = obj->AddComponent<LayeredNailPaintableTool>();
  tool->_verticalBounds = {0.0f, 7.0f};
  int completed = 0;
  LayeredNailPaintableTool::RequestShowColorCanvas.Add(obj, [&] { ++completed; });
  rt.RunFrames(1);

  tool->Move({3.0f, 0.0f});  // sideways: the stripe runs straight along the nail
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.x, 0.0f);
  tool->Move({0.5f, 2.9f});
  rt.RunFrames(1);
  const float reached = obj->transform().localPosition.z;
  EXPECT_NEAR(reached, 2.9f, 0.01f);
  tool->Move({0.0f, -1.5f});  // back towards the cuticle: undone
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.z, reached);
  InputManager::MouseDragEnded.Invoke({});  // letting go leaves it where it is
  rt.RunFrames(10);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.z, reached);

  // Exactly at the end is not past it; a hair beyond is.
  tool->Move({0.0f, 7.0f - reached});
  rt.RunFrames(1);
  EXPECT_EQ(completed, 0);
  tool->Move({0.0f, 0.3f});
  rt.RunFrames(1);
  // Past the end it stands at the end for a frame, so the stripe is painted up to it.
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.z, 7.0f);
  rt.RunFrames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(tool->finished());
  EXPECT_FLOAT_EQ(obj->transform().localPosition.z, 0.0f);
  // Finished, it waits for the next colour: no second completion from more drags.
  tool->Move({0.0f, 15.0f});
  rt.RunFrames(2);
  EXPECT_EQ(completed, 1);
  PaintableController::OnColorChanged.Invoke();
  EXPECT_FALSE(tool->finished());
}

}  // namespace
