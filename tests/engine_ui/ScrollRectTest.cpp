// Scroll views driven by synthetic drags: the content follows the finger on its axis, stops or
// springs back at the ends, keeps moving after a flick, goes back to the start on request, and
// a drag that starts on a button in the list scrolls instead of clicking.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

// Fixture with a 400x400 masked view holding ten 100-high buttons in a column, so the content is
// 1000 high and can scroll by 600. The view is centred on the 1080x1920 screen and covers y 760 to
// 1160, which is why the drags in the tests start inside that range.
class ScrollRectTest : public uitest::UiTest {
 protected:
  ScrollRectTest() {
    view = MakeImage(canvas, "ScrollView", {400, 400})->gameObject();
    view->AddComponent<eng::RectMask2D>();
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = eng::ScrollRect::MovementType::Clamped;
    // With inertia off and clamped movement, the position after a release is exactly what the drag
    // produced, so tests can compare exact offsets. Tests about inertia or elasticity switch these
    // back on themselves.
    scroll->inertia = false;
    // MakeRect also sets the pivot to the top centre. The anchors are replaced below to stretch
    // across the view's top edge, but the pivot stays, so added height grows downwards and a
    // positive y offset means scrolled down the list.
    eng::GameObject* c = MakeRect(view, "Content", {0, 0}, {0, 0}, {0.5f, 1.0f});
    content = c->GetComponent<eng::RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    c->AddComponent<eng::VerticalLayoutGroup>()->childControlWidth = true;
    c->GetComponent<eng::VerticalLayoutGroup>()->childForceExpandWidth = true;
    c->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    // The loop bound must match the size of clicks, since each button keeps a pointer to its own
    // counter.
    for (int i = 0; i < 10; ++i) {
      eng::Button* b = MakeButton(c, "Item" + std::to_string(i), {100, 100}, {0, 0}, &clicks[i]);
      (void)b;
    }
    scroll->content = content;
    // The fitter has to set the content height before a test reads positions or starts a drag.
    ui.Layout();
  }
  eng::SyntheticInput& touch() { return runtime.input().synthetic(); }
  float contentY() { return content->anchoredPosition().y; }
  // Queues a whole gesture, then runs it. The two frames beyond the drag steps leave room for the
  // press and the release.
  void DragBy(glm::vec2 from, glm::vec2 by, int frames) {
    touch().Press(from);
    touch().DragTo(from + by, frames);
    touch().Release();
    Frames(frames + 2);
  }

  eng::GameObject* view = nullptr;
  eng::ScrollRect* scroll = nullptr;
  eng::RectTransform* content = nullptr;
  int clicks[10] = {};
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAlongItsAxisOnly) {
  EXPECT_NEAR(content->rect().height, 1000.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  // Up by 300 in 10 steps: the drag starts after the first step of 30 px.
  DragBy({540, 900}, {40, 300}, 10);
  // The normalized position runs from 1 at the top to 0 at the end: 270 of 600 scrolled gives
  // 0.55. The sideways 40 px are dropped because horizontal is off.
  EXPECT_NEAR(contentY(), 270.0f, 0.01f);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 270.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, DragThatStartsOnAButtonScrollsWithoutClickingAndATapClicks) {
  // The first item covers y 1060 to 1160 before scrolling, so y 1110 is its middle.
  const glm::vec2 onFirstItem{540, 960 + 150};
  DragBy(onFirstItem, {0, 200}, 5);
  for (int c : clicks) EXPECT_EQ(c, 0);
  EXPECT_GT(contentY(), 100.0f);
  // A tap hits the item now under the finger: the list moved up by 160, item 1 or 2 is there.
  touch().Tap({540, 960 + 150});
  Frames(3);
  int total = 0;
  for (int c : clicks) total += c;
  EXPECT_EQ(total, 1);
  EXPECT_EQ(clicks[0], 0);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndAndBackToStartReturnsToTheTop) {
  // Less the first step of 100, the finger would carry the content 900, beyond the 600 available.
  DragBy({540, 800}, {0, 1000}, 10);
  EXPECT_NEAR(contentY(), 600.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  DragBy({540, 1100}, {0, -1000}, 10);
  EXPECT_NEAR(contentY(), 0.0f, 0.01f);

  DragBy({540, 800}, {0, 300}, 10);
  scroll->ScrollToStart();
  EXPECT_NEAR(contentY(), 0.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  // Extra frames show that nothing left over from the drag moves the content again after the jump.
  Frames(5);
  EXPECT_NEAR(contentY(), 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBackAfterRelease) {
  scroll->movementType = eng::ScrollRect::MovementType::Elastic;
  touch().Press({540, 800});
  touch().DragTo({540, 800 - 300}, 6);  // pulling down past the top
  // Seven frames cover the press and six drag steps; the release is not queued yet, so the
  // overscroll is read with the finger still down.
  Frames(7);
  EXPECT_LT(contentY(), -10.0f);
  EXPECT_GT(contentY(), -270.0f);  // resisted, not one to one
  touch().Release();
  runtime.RunSeconds(1.0f);
  EXPECT_NEAR(contentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, FlickKeepsMovingWithInertiaAndSlowsDown) {
  scroll->inertia = true;
  touch().Press({540, 800});
  touch().DragTo({540, 1000}, 4);
  touch().Release();
  Frames(6);
  const float atRelease = contentY();
  Frames(5);
  const float later = contentY();
  EXPECT_GT(later, atRelease);
  runtime.RunSeconds(5.0f);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  EXPECT_LE(contentY(), 600.0f + 0.01f);
  const float settled = contentY();
  Frames(10);
  EXPECT_EQ(contentY(), settled);
}

TEST_F(ScrollRectTest, HorizontalListGoesBackToItsLeftEnd) {
  scroll->horizontal = true;
  scroll->vertical = false;
  // With both anchors on one point, sizeDelta is the real size: 1200 wide in a 400 wide view
  // leaves 800 to scroll.
  content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.5f};
  content->sizeDelta = {1200, 400};
  // Left enabled, the fitter would replace the height of 400 with the column's preferred height.
  content->gameObject()->GetComponent<eng::ContentSizeFitter>()->SetEnabled(false);
  content->gameObject()->GetComponent<eng::VerticalLayoutGroup>()->SetEnabled(false);
  content->SetAnchoredPosition({0, 0});
  ui.Layout();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
  DragBy({600, 960}, {-500, 200}, 10);
  // Ten steps of 50, less the first one that starts the drag.
  EXPECT_NEAR(content->anchoredPosition().x, -450.0f, 0.01f);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
  scroll->ScrollToStart();
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f);
  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_NEAR(content->anchoredPosition().x, -800.0f, 0.01f);
}

}  // namespace
