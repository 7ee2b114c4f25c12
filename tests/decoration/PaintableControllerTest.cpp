// The polish painting controller: which requests it answers on regular and layered-nail levels,
// the order of what it asks of the views, the guards of its passes, and the views that follow it
// (colour row, bottle, nail with undo).
#include <gtest/gtest.h>

#include <algorithm>

#include "decoration/LayeredNailStartButton.h"
#include "decoration/PaintableBlurFinishButton.h"
#include "decoration/PaintableBlurToolView.h"
#include "decoration/PaintableBottleView.h"
#include "decoration/PaintableFinishButtonView.h"
#include "decoration/PaintableStartButtonView.h"
#include "decoration/PaintableUndoButtonView.h"
#include "tests/decoration/PaintingFixture.h"

using painting_test::PaintingScene;

namespace {

using Strings = std::vector<std::string>;

TEST(PaintableController, FreePaintingRunsThePaintPassThenTheBlurPassThenFinishes) {
  PaintingScene s;
  s.Activate();
  EXPECT_FALSE(s.screen->enabled());
  EXPECT_FALSE(s.segment->enabled());
  EXPECT_TRUE(s.controller->freePaintingTool->activeSelf());
  EXPECT_TRUE(s.controller->Blurtool->activeSelf());
  EXPECT_FALSE(s.controller->layeredNailTool->activeSelf());

  PaintableStartButtonView::PaintingStartRequested.Invoke();
  EXPECT_EQ(s.events, (Strings{"Spawn", "Spawn", "Spawn", "RequestPaintingTexture", "RequestPaintingStart",
                               "RequestColorChange:Red"}));
  EXPECT_EQ(s.textureSize, 128);
  EXPECT_TRUE(s.screen->enabled());
  EXPECT_FALSE(s.segment->enabled());
  EXPECT_EQ(s.brush->brush.blendMode, eng::BlendMode::Premultiplied);
  EXPECT_FLOAT_EQ(s.brush->brush.radius, s.controller->config->paintRadius);
  EXPECT_EQ(s.brush->brush.color, eng::Color(1, 0, 0, 1));

  s.events.clear();
  PaintableFinishButtonView::PaintingFinishRequested.Invoke();
  EXPECT_EQ(s.events, (Strings{"RequestPaintingFinish", "RequestBluringStart"}));
  EXPECT_FALSE(s.screen->enabled());
  EXPECT_TRUE(s.segment->enabled());
  EXPECT_EQ(s.brush->brush.blendMode, eng::BlendMode::Blur);
  EXPECT_FLOAT_EQ(s.brush->brush.radius, s.controller->config->blurRadius);
  EXPECT_FLOAT_EQ(s.brush->brush.hardness, s.controller->config->blurHardness);

  s.events.clear();
  PaintableBlurToolView::BluringFinishRequested.Invoke();
  EXPECT_EQ(s.events, (Strings{"RequestBluringFinish", "StepFinished"}));
  EXPECT_FALSE(s.segment->enabled());
  EXPECT_FALSE(s.controllerObject->activeSelf());
}

// Requests that come out of turn change nothing: each pass ends once and only after it began.
TEST(PaintableController, RequestsOutOfTurnAreIgnored) {
  PaintingScene s;
  s.Activate();
  PaintableFinishButtonView::PaintingFinishRequested.Invoke();  // not painting yet
  PaintableBlurFinishButton::BluringFinishRequested.Invoke();   // not blurring yet
  EXPECT_TRUE(s.events.empty());

  PaintableStartButtonView::PaintingStartRequested.Invoke();
  PaintableStartButtonView::PaintingStartRequested.Invoke();  // already painting
  EXPECT_EQ(s.Count("RequestPaintingStart"), 1);
  PaintableBlurFinishButton::BluringFinishRequested.Invoke();  // the blur pass comes after the paint pass
  PaintableBlurToolView::BluringFinishRequested.Invoke();
  EXPECT_EQ(s.Count("StepFinished"), 0);
  EXPECT_TRUE(s.controller->isPainting());

  PaintableFinishButtonView::PaintingFinishRequested.Invoke();
  PaintableFinishButtonView::PaintingFinishRequested.Invoke();
  EXPECT_EQ(s.Count("RequestBluringStart"), 1);
  // The tool at the end of its track and the finish button in the same frame end it once.
  PaintableBlurToolView::BluringFinishRequested.Invoke();
  PaintableBlurFinishButton::BluringFinishRequested.Invoke();
  EXPECT_EQ(s.Count("StepFinished"), 1);
}

// Which starters reach the controller on each kind of level.
TEST(PaintableController, StartersAnsweredByLevelKind) {
  struct Case {
    const char* what;
    bool layered;
    bool calculatingColorStep;
    bool useLayeredStarter;
    bool starts;
  };
  const Case cases[] = {
      {"regular level, free-painting button", false, true, false, true},
      {"regular level, layered-nail starter", false, true, true, false},
      {"layered level, layered-nail starter", true, true, true, true},
      {"layered level, free-painting button", true, true, false, true},
      {"layered level without the colour steps", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintingScene s(c.layered);
    s.controller->iscalulatingColorStep = c.calculatingColorStep;
    s.Activate();
    if (c.useLayeredStarter) {
      LayeredNailStartButton::PaintingStartRequested.Invoke();
    } else {
      PaintableStartButtonView::PaintingStartRequested.Invoke();
    }
    EXPECT_EQ(s.Count("RequestPaintingStart"), c.starts ? 1 : 0);
  }
}

TEST(PaintableController, HiddenControllerAnswersNothing) {
  PaintingScene s;
  s.Activate();
  s.controllerObject->SetActive(false);
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  EXPECT_TRUE(s.events.empty());
}

TEST(PaintableController, ColourButtonPicksTheColour) {
  PaintingScene s;
  s.Activate();
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  s.events.clear();
  PaintableColorChangeButtonView::ColorSelected.Invoke(s.colour(2));
  EXPECT_EQ(s.events, (Strings{"RequestColorChange:Blue"}));
  EXPECT_EQ(s.brush->brush.color, eng::Color(0, 0, 1, 1));
  EXPECT_EQ(s.controller->currentColor(), s.colour(2));
}

TEST(PaintableController, EmptyPaletteCannotStartAPass) {
  PaintingScene s;
  auto empty = std::make_shared<PaintableConfig>(*s.controller->config);
  empty->availableColors.clear();
  s.controller->config = empty;
  s.Activate();
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  EXPECT_TRUE(s.events.empty());
  EXPECT_FALSE(s.controller->isPainting());
  EXPECT_TRUE(s.rt.memoryLog().Contains("offers no colours"));
}

// Starting free painting in two levels in a row shows each colour button once.
TEST(PaintableColorChangeLayoutView, EachPassShowsEveryColourOnce) {
  PaintingScene s;
  for (int pass = 0; pass < 2; ++pass) {
    s.Activate();
    PaintableStartButtonView::PaintingStartRequested.Invoke();
    PaintableFinishButtonView::PaintingFinishRequested.Invoke();
    PaintableBlurFinishButton::BluringFinishRequested.Invoke();
    s.rt.RunFrames(1);
  }
  eng::Transform& row = s.row->transform();
  ASSERT_EQ(row.childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* view = row.GetChild(i)->gameObject()->GetComponent<PaintableColorChangeButtonView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->color(), s.colour(i));
    EXPECT_TRUE(row.GetChild(i)->gameObject()->activeSelf());
  }
}

// The bottle takes the new colour's look half a second after the pick; two quick picks show the second.
TEST(PaintableBottleView, SwapsToTheLastPickedColourAfterHalfASecond) {
  PaintingScene s;
  auto* bottle = s.rt.scene().CreateObject("Bottle");
  auto* renderer = bottle->AddComponent<eng::MeshRenderer>(NailPlateBuilder::Build(), std::make_shared<eng::Material>("Standard"));
  const auto before = renderer->sharedMaterial();
  bottle->AddComponent<PaintableBottleView>();
  s.rt.RunFrames(1);
  PaintableController::RequestColorChange.Invoke(s.colour(1));
  s.rt.RunSeconds(0.3f);
  PaintableController::RequestColorChange.Invoke(s.colour(2));
  s.rt.RunSeconds(0.4f);
  EXPECT_EQ(renderer->sharedMaterial(), before);
  s.rt.RunSeconds(0.2f);
  EXPECT_EQ(renderer->sharedMaterial(), s.colour(2)->bottleMaterial);
}

// A stroke with the finger on the nail, through the screen painter.
void Stroke(PaintingScene& s, float y0, float y1) {
  eng::Camera* cam = eng::Camera::main();
  auto at = [&](float y) {
    const glm::vec3 p = cam->WorldToScreenPoint({0.0f, y, 0.0f});
    return glm::vec2(p.x, p.y);
  };
  s.screen->Press(at(y0));
  for (int i = 1; i <= 6; ++i) s.screen->Drag(at(y0 + (y1 - y0) * static_cast<float>(i) / 6.0f));
  s.screen->Release(at(y1));
}

// Undo takes back the last stroke, then the one before, and never goes past the clean nail.
TEST(PaintableNailView, UndoStepsBackStrokeByStrokeToTheCleanNail) {
  PaintingScene s;
  s.Activate();
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  ASSERT_TRUE(s.paint->activated());
  const auto clean = s.paint->texture()->pixels();
  Stroke(s, 0.2f, 0.6f);
  const auto one = s.paint->texture()->pixels();
  ASSERT_NE(one, clean);
  PaintableColorChangeButtonView::ColorSelected.Invoke(s.colour(1));
  Stroke(s, 0.7f, 1.2f);
  ASSERT_NE(s.paint->texture()->pixels(), one);

  PaintableUndoButtonView::UndoRequested.Invoke();
  EXPECT_EQ(s.paint->texture()->pixels(), one);
  PaintableUndoButtonView::UndoRequested.Invoke();
  EXPECT_EQ(s.paint->texture()->pixels(), clean);
  PaintableUndoButtonView::UndoRequested.Invoke();
  EXPECT_EQ(s.paint->texture()->pixels(), clean);
}

TEST(PaintableNailView, UndoIsOnlyForThePaintPassAndStartsAfreshEachPass) {
  PaintingScene s;
  s.Activate();
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  Stroke(s, 0.2f, 0.9f);
  PaintableFinishButtonView::PaintingFinishRequested.Invoke();
  const auto painted = s.paint->texture()->pixels();
  PaintableUndoButtonView::UndoRequested.Invoke();  // blurring: no undo
  EXPECT_EQ(s.paint->texture()->pixels(), painted);
  PaintableBlurFinishButton::BluringFinishRequested.Invoke();

  // The next level's pass starts from a clean nail with nothing to take back.
  s.Activate();
  PaintableStartButtonView::PaintingStartRequested.Invoke();
  const auto clean = s.paint->texture()->pixels();
  EXPECT_NE(clean, painted);
  PaintableUndoButtonView::UndoRequested.Invoke();
  EXPECT_EQ(s.paint->texture()->pixels(), clean);
}

}  // namespace
