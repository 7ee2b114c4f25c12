// Which element a touch reaches: raycast targets, sibling and canvas order, canvas groups,
// masks, and the input's pointer-over-UI answer.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using eng::GameObject;

// The probes assume a 1080x1920 screen with one canvas unit per pixel and the origin at the bottom
// left, so an element at offset (0, 0) is centred at (540, 960).
class HitTest : public uitest::UiTest {};

TEST_F(HitTest, PointInsideAGraphicHitsItAndOutsideHitsNothing) {
  // The box spans x 440..640 and y 910..1010, so the four probes are the centre, one pixel inside
  // the lower-left corner, one pixel left of it and one pixel above the top.
  eng::Image* img = MakeImage(canvas, "Panel", {200, 100}, {0, 0});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), img->gameObject());
  EXPECT_EQ(ui.Raycast({441, 911}), img->gameObject());
  EXPECT_EQ(ui.Raycast({439, 960}), nullptr);
  EXPECT_EQ(ui.Raycast({540, 1011}), nullptr);
  img->raycastTarget = false;
  ui.Layout();  // a raycast sees the layout of the frame
  EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
}

TEST_F(HitTest, LaterSiblingIsOnTopAndSiblingIndexChangesIt) {
  eng::Image* back = MakeImage(canvas, "Back", {300, 300});
  eng::Image* front = MakeImage(canvas, "Front", {300, 300});
  // There is no Layout call before this raycast, so it also relies on the raycast noticing
  // elements that were only just created.
  EXPECT_EQ(ui.Raycast({540, 960}), front->gameObject());
  front->transform().SetAsFirstSibling();
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), back->gameObject());
  // A child draws over its parent.
  eng::Image* child = MakeImage(back->gameObject(), "Child", {50, 50});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), child->gameObject());
}

TEST_F(HitTest, HigherSortingOrderCanvasIsOnTopWhateverItsSceneOrder) {
  GameObject* popup = MakeCanvas("Popup", 10);
  eng::Image* popupPanel = MakeImage(popup, "Dialog", {300, 300});
  GameObject* late = MakeCanvas("Late", 0);  // created later, drawn below the popup
  MakeImage(late, "Hud", {300, 300});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), popupPanel->gameObject());
}

TEST_F(HitTest, CanvasGroupThatDoesNotBlockLetsTouchesThroughToWhatIsBelow) {
  eng::Image* below = MakeImage(canvas, "Below", {400, 400});
  GameObject* overlay = MakeRect(canvas, "Overlay", {400, 400});
  // The overlay has no graphic of its own. The group acts on it through its child Cover, which is
  // what the raycast reports.
  auto* group = overlay->AddComponent<eng::CanvasGroup>();
  eng::Image* cover = MakeImage(overlay, "Cover", {400, 400});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), cover->gameObject());
  group->blocksRaycasts = false;
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), below->gameObject());
  // Alpha 0 still blocks while blocksRaycasts is on.
  group->blocksRaycasts = true;
  group->alpha = 0.0f;
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), cover->gameObject());
}

TEST_F(HitTest, InactiveOrDisabledElementsAreNotHit) {
  eng::Image* img = MakeImage(canvas, "Panel", {200, 200});
  img->SetEnabled(false);
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
  img->SetEnabled(true);
  img->gameObject()->SetActive(false);
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
  // The canvas goes off before the panel comes back on, so at the last probe the image is enabled
  // and active and only the canvas can cause the miss.
  canvas->GetComponent<eng::Canvas>()->SetEnabled(false);
  img->gameObject()->SetActive(true);
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
}

TEST_F(HitTest, MaskedChildIsNotHitOutsideTheMask) {
  GameObject* viewport = MakeRect(canvas, "Viewport", {200, 200});
  viewport->AddComponent<eng::RectMask2D>();
  // Wide spans x 140..940 but the viewport only x 440..640, so x 800 is on the image and still
  // outside the mask.
  eng::Image* wide = MakeImage(viewport, "Wide", {800, 100});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960}), wide->gameObject());
  EXPECT_EQ(ui.Raycast({800, 960}), nullptr);  // on the image, outside the viewport
}

TEST_F(HitTest, RotatedAndScaledElementsAreHitInTheirOwnSpace) {
  eng::Image* img = MakeImage(canvas, "Bar", {400, 40});
  // Turned upright, the bar covers x 520..560 and y 760..1160, which swaps the hits: 150 above the
  // centre is on it, 150 to the right is not. At half scale it shrinks to y 860..1060, so 150
  // above misses and 90 above still hits.
  img->transform().SetLocalEulerAngles({0, 0, 90});
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960 + 150}), img->gameObject());
  EXPECT_EQ(ui.Raycast({540 + 150, 960}), nullptr);
  img->transform().localScale = {0.5f, 0.5f, 1.0f};
  ui.Layout();
  EXPECT_EQ(ui.Raycast({540, 960 + 150}), nullptr);
  EXPECT_EQ(ui.Raycast({540, 960 + 90}), img->gameObject());
}

TEST_F(HitTest, InputAsksTheUiWhetherThePointerIsOverIt) {
  MakeImage(canvas, "Panel", {200, 200});
  runtime.input().synthetic().Press({540, 960});
  // The pointer state is read after a frame has taken in the synthetic input. The panel covers x
  // 440..640 and y 860..1060, so (100, 100) is clear of it.
  Frames(1);
  EXPECT_TRUE(runtime.input().IsPointerOverUI());
  runtime.input().synthetic().DragTo({100, 100}, 1);
  Frames(1);
  EXPECT_FALSE(runtime.input().IsPointerOverUI());
}

TEST_F(HitTest, HalfSizeWindowHitsTheSameElementsAtHalfThePixels) {
  eng::GameObject* img = MakeRect(canvas, "Corner", {100, 100}, {50, -50}, {0, 1});
  img->AddComponent<eng::Image>();
  SetScreen(540, 960);
  // 50..150 x 1770..1870 on the reference canvas.
  EXPECT_EQ(ui.Raycast({30, 960 - 30}), img);
  // Doubled to reference units the probes are (60, 1860), (160, 1860) and (60, 1880): inside by
  // 10, then 10 past the right edge, then 10 above the top.
  EXPECT_EQ(ui.Raycast({80, 960 - 30}), nullptr);
  EXPECT_EQ(ui.Raycast({30, 960 - 20}), nullptr);
}

}  // namespace
