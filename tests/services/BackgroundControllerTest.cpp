// The strip behind the banner: its height and position for each reported banner height, the
// height kept for strips built later in the run, and the strip of the real services canvas.
#include <gtest/gtest.h>

#include <vector>

#include "content/ui/ServicesCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/BackgroundController.h"
#include "services/DNVelaManager.h"
#include "ServicesTestSupport.h"

namespace {

// Builds a small strip with its controller and checks the layout after each reported banner
// height. A normal height h gives a strip h + 20 high at y = h / 2 and is kept for strips built
// later in the same run. Zero has two meanings, depending on whether a height was stored before.
// Each runtime starts with nothing stored, so the tests do not affect each other. The last test
// uses the strip of the real services canvas instead of the small one.
struct Strip {
  eng::GameObject* image;
  eng::RectTransform* rect;
};

// A hidden 1080-wide strip at x = 40 and a controller on it, as the scene sets them up.
Strip MakeStrip(eng::Runtime& rt, BackgroundController** controller, bool editor = false) {
  eng::GameObject* holder = rt.scene().CreateObject("Holder");
  // Off while it is being put together, so that the controller does not start before its image and
  // editor flag are set.
  holder->SetActive(false);
  eng::GameObject* image = holder->CreateChild("Background");
  auto* rect = image->AddComponent<eng::RectTransform>();
  rect->sizeDelta = {1080.0f, 50.0f};
  rect->SetAnchoredPosition({40.0f, 300.0f});
  image->SetActive(false);
  auto* c = holder->AddComponent<BackgroundController>();
  c->backgroundImage = image;
  c->runsInEditor = editor;
  // From here on the controller starts, and a height already stored in this run is applied to the
  // new strip.
  holder->SetActive(true);
  if (controller) *controller = c;
  return {image, rect};
}

TEST(BackgroundController, StripSizeFollowsTheReportedBannerHeights) {
  // What is reported, the layout expected from it, and the height kept afterwards, which is the
  // reported value and not the strip's.
  struct Step {
    int reported;
    float height, y;
    int stored;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // A report of 150 gives 150 + 20 = 170 at y = 75. Zero with nothing stored counts as a banner of
  // 170, so 190 at y = 85, while 0 stays stored. After a height of 90, the first zero flattens the
  // strip and stores 0, which is why the next zero counts as unmeasured again.
  const Case cases[] = {
      {"0 with nothing stored is the unmeasured banner", {{0, 190, 85, 0}}},
      {"a measured banner", {{150, 170, 75, 150}}},
      {"0 after a height clears the strip, a second 0 is unmeasured",
       {{90, 110, 45, 90}, {0, 0, 0, 0}, {0, 190, 85, 0}}},
      {"a negative height hides nothing but lays out nothing", {{-5, 0, 0, -5}}},
      {"the last report wins", {{200, 220, 100, 200}, {60, 80, 30, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime for each case clears the stored height, on which the meaning of a first zero
    // depends.
    eng::Runtime rt(QuietSettings());
    BackgroundController* controller = nullptr;
    Strip strip = MakeStrip(rt, &controller);
    EXPECT_FALSE(strip.image->activeSelf());
    for (const Step& step : c.steps) {
      controller->ShowBannersBackground(step.reported);
      // Holds for the flattened strips too: with height 0 the object is still switched on.
      EXPECT_TRUE(strip.image->activeSelf());
      EXPECT_FLOAT_EQ(strip.rect->sizeDelta.y, step.height);
      EXPECT_FLOAT_EQ(strip.rect->anchoredPosition().y, step.y);
      EXPECT_FLOAT_EQ(strip.rect->sizeDelta.x, 1080.0f);           // width unchanged
      EXPECT_FLOAT_EQ(strip.rect->anchoredPosition().x, 40.0f);    // x unchanged
      EXPECT_EQ(BackgroundController::backgroundLastHeight(), step.stored);
    }
  }
}

TEST(BackgroundController, LogsTheBannerAndTheStripHeights) {
  eng::Runtime rt(QuietSettings());
  BackgroundController* controller = nullptr;
  MakeStrip(rt, &controller);
  controller->ShowBannersBackground(0);
  // Both lines carry the same label. The first is the 170 assumed for an unmeasured banner, the
  // second the strip's own height, 20 more.
  EXPECT_TRUE(rt.memoryLog().Contains("ShowBannersBackground:: Banner Height:: 170"));
  EXPECT_TRUE(rt.memoryLog().Contains("ShowBannersBackground:: Banner Height:: 190"));
}

TEST(BackgroundController, ALaterStripStartsWithTheStoredHeightOfThisRunOnly) {
  {
    eng::Runtime rt(QuietSettings());
    BackgroundController* first = nullptr;
    MakeStrip(rt, &first);
    first->ShowBannersBackground(120);
    // Gets no report itself; 120 + 20 = 140 and 120 / 2 = 60 come from the height stored through
    // the first strip.
    Strip later = MakeStrip(rt, nullptr);
    EXPECT_TRUE(later.image->activeSelf());
    EXPECT_FLOAT_EQ(later.rect->sizeDelta.y, 140.0f);
    EXPECT_FLOAT_EQ(later.rect->anchoredPosition().y, 60.0f);
  }
  // The block above has ended the first runtime, and the stored height does not carry over into
  // this one.
  eng::Runtime next(QuietSettings());
  EXPECT_EQ(BackgroundController::backgroundLastHeight(), 0);
  Strip fresh = MakeStrip(next, nullptr);
  EXPECT_FALSE(fresh.image->activeSelf());  // nothing reported yet: keeps its layout, hidden
  EXPECT_FLOAT_EQ(fresh.rect->sizeDelta.y, 50.0f);
}

TEST(BackgroundController, AnEditorRunLaysOutItsOwnBanner) {
  eng::Runtime rt(QuietSettings());
  // The test reports nothing. With the editor flag set, the controller lays out a banner of 200 by
  // itself when it starts, giving 220 at y = 100.
  Strip strip = MakeStrip(rt, nullptr, /*editor=*/true);
  EXPECT_TRUE(strip.image->activeSelf());
  EXPECT_FLOAT_EQ(strip.rect->sizeDelta.y, 220.0f);
  EXPECT_FLOAT_EQ(strip.rect->anchoredPosition().y, 100.0f);
  EXPECT_EQ(BackgroundController::backgroundLastHeight(), 200);
}

TEST(BackgroundController, WithoutAnImageItWarnsAndStillStoresTheHeight) {
  eng::Runtime rt(QuietSettings());
  // backgroundImage is left unset, which brings the warning at the start; the report below must
  // then store its height without a strip to lay out.
  auto* controller = rt.scene().CreateObject("Lonely")->AddComponent<BackgroundController>();
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "BackgroundController"));
  controller->ShowBannersBackground(80);
  EXPECT_EQ(BackgroundController::backgroundLastHeight(), 80);
}

TEST(BackgroundController, TheServicesCanvasStripSpansTheBottomOfTheScreen) {
  eng::Runtime rt(QuietSettings());
  auto* vela = rt.scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  BuildServicesCanvas(rt.scene(), *vela);
  // The strip starts switched off, so the search has to include inactive objects.
  eng::GameObject* strip = rt.scenes().persistent().FindIncludingInactive("BannerBackground");
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->activeSelf());  // the desktop reports no banner
  // The controller sits on the layer and not on the strip it lays out.
  auto* controller = rt.scenes().Find("BannerLayer")->GetComponent<BackgroundController>();
  ASSERT_NE(controller, nullptr);
  controller->ShowBannersBackground(150);
  auto* rect = strip->GetComponent<eng::RectTransform>();
  EXPECT_TRUE(strip->activeInHierarchy());
  EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f, 0.0f));
  // With the anchors at the left and right edges, sizeDelta.x is the difference from the parent's
  // width, so 0 means as wide as the parent.
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 0.0f);  // the full width
  EXPECT_FLOAT_EQ(rect->rect().height, 170.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 75.0f);  // from 10 below the edge to the banner's top
}

}  // namespace
