// Rect layout: anchors, pivots, stretching, local positions, the canvas scaler and the layout
// groups, checked through the screen rectangles the layout pass produces.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace {

using eng::GameObject;
using eng::RectTransform;
using eng::UiRect;

// Compares edge by edge, and a failed edge does not stop the others from being reported. The
// tolerance is in screen pixels and absorbs float rounding.
void ExpectRect(const UiRect& actual, const UiRect& expected, float tol = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.width, expected.width, tol);
  EXPECT_NEAR(actual.height, expected.height, tol);
}

// Gives null when the object has no RectTransform, and callers use the result unchecked, so pass
// only objects made with one.
RectTransform* Rt(GameObject* o) { return o->GetComponent<RectTransform>(); }

// The inputs of a RectTransform and the pixels it must end up on.
struct AnchorCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  UiRect screen;  // on the 1080x1920 reference screen
};

// The rect's size is the span between the anchors plus sizeDelta, and the pivot point sits at the
// anchor point plus position. For "stretch inset" the size is 1080 - 40 by 1920 - 60 and the
// centre is (540 - 10, 960 - 10). The lower-left corner is then (530 - 520, 950 - 930) = (10, 20).
const AnchorCase kAnchorCases[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30}, {20, 1840, 100, 50}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {100, 100}, {-10, 10}, {970, 10, 100, 100}},
    {"pivot at lower-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {540, 960, 100, 100}},
    {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720, 1080, 200}},
    {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {10, 20, 1040, 1860}},
};

class LayoutTest : public uitest::UiTest {};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectOnTheScreen) {
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.name);
    // Earlier cases stay on the canvas. They do not disturb later ones because no layout group
    // arranges the canvas's children.
    GameObject* o = canvas->CreateChild(c.name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->SetAnchoredPosition(c.position);
    ui.Layout();
    ExpectRect(rt->screenRect(), c.screen);
    // The same layout on a half-size window is the same picture at half scale.
    SetScreen(540, 960);
    const UiRect& s = c.screen;
    ExpectRect(rt->screenRect(), {s.x * 0.5f, s.y * 0.5f, s.width * 0.5f, s.height * 0.5f});
    // The expected rects in the table are for the reference size, so the next case needs the full
    // screen back.
    SetScreen(1080, 1920);
  }
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentWithInsets) {
  GameObject* panel = MakeRect(canvas, "Panel", {400, 300}, {100, 50});
  auto* fill = panel->CreateChild("Fill")->AddComponent<RectTransform>();
  // The arguments are the insets in the order left, bottom, right, top, as the offsets below show.
  // The width becomes 400 - 10 - 30 = 360 and the height 300 - 20 - 40 = 240.
  fill->Stretch(10, 20, 30, 40);
  ui.Layout();
  // Panel: centre (640, 1010), so its lower-left corner is (440, 860).
  ExpectRect(fill->screenRect(), {450, 880, 360, 240});
  EXPECT_EQ(fill->offsetMin(), glm::vec2(10, 20));
  // offsetMax is measured from the parent's upper-right corner, so an inset on the right or top is
  // negative.
  EXPECT_EQ(fill->offsetMax(), glm::vec2(-30, -40));
  Rt(panel)->sizeDelta = {500, 300};
  ui.Layout();
  // The panel grows around its centre at x 640, so its left edge moves from 440 to 390. The child
  // follows at 400 with a width of 500 - 40 = 460.
  ExpectRect(fill->screenRect(), {400, 880, 460, 240});
}

TEST_F(LayoutTest, LocalPositionOfAChildMovesItAndTheParentsSizeKeepsTheAnchoredOffset) {
  GameObject* panel = MakeRect(canvas, "Panel", {400, 200});
  GameObject* slot = MakeRect(panel, "Slot", {100, 100});
  ui.Layout();
  // Game code moves the slot the way the decoration screen does: local x = -625.
  slot->transform().localPosition.x = -625.0f;
  ui.Layout();
  // The slot is anchored to its parent's centre, so its local and its anchored position are the
  // same number. The badge below is the case where they differ.
  EXPECT_FLOAT_EQ(Rt(slot)->anchoredPosition().x, -625.0f);
  EXPECT_NEAR(Rt(slot)->screenCenter().x, 540.0f - 625.0f, 0.01f);

  // Anchored to the parent's right edge: the anchored offset survives a resize of the parent.
  GameObject* badge = MakeRect(panel, "Badge", {40, 40}, {0, 0}, {1.0f, 0.5f});
  ui.Layout();
  badge->transform().localPosition.x = 150.0f;  // 50 inside the right edge at x 200
  // This pass turns the local position just written into an anchored offset. It has to run before
  // the parent is resized, since the offset is measured from the right edge as it is now.
  ui.Layout();
  EXPECT_NEAR(Rt(badge)->anchoredPosition().x, -50.0f, 0.01f);
  Rt(panel)->sizeDelta = {600, 200};
  ui.Layout();
  // The right edge moved from local x 200 to 300 and the offset of -50 stayed, so the local
  // position becomes 250.
  EXPECT_NEAR(badge->transform().localPosition.x, 250.0f, 0.01f);
  EXPECT_NEAR(Rt(badge)->anchoredPosition().x, -50.0f, 0.01f);
}

TEST_F(LayoutTest, ChangingAnchorsKeepsTheAnchoredPositionAndSetAnchoredPositionIsImmediate) {
  GameObject* o = MakeRect(canvas, "Label", {100, 40}, {30, -20});
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 30.0f);  // written at once, before any layout
  // The local position still holds (30, -20) from the old centre anchor. The layout has to move it
  // to suit the new anchor and not mistake it for a fresh write by game code, which would change
  // the anchored position instead. From the top-left corner (0, 1920) the offset puts the centre
  // at (30, 1900).
  Rt(o)->anchorMin = Rt(o)->anchorMax = {0.0f, 1.0f};
  ui.Layout();
  EXPECT_EQ(Rt(o)->anchoredPosition(), glm::vec2(30.0f, -20.0f));
  EXPECT_NEAR(Rt(o)->screenCenter().x, 30.0f, 0.01f);
  EXPECT_NEAR(Rt(o)->screenCenter().y, 1900.0f, 0.01f);
}

// The scale expected for a screen size and a match value, where 0 follows the width and 1 follows
// the height.
struct ScalerCase {
  int width, height;
  float match;
  float scale;
};

// On a 1080x960 screen the width ratio is 1 and the height ratio is 0.5. Halfway in log space is
// the square root of 1 * 0.5, about 0.7071, whereas a plain average would give 0.75.
TEST_F(LayoutTest, CanvasScalerMatchesWidthOrHeightInLogSpace) {
  const ScalerCase cases[] = {
      {1080, 1920, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},   {2160, 3840, 0.5f, 2.0f},
      {1080, 960, 0.0f, 1.0f},  {1080, 960, 1.0f, 0.5f},  {1080, 960, 0.5f, 0.70710678f},
  };
  auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
  for (const ScalerCase& c : cases) {
    scaler->matchWidthOrHeight = c.match;
    SetScreen(c.width, c.height);
    const auto* cv = canvas->GetComponent<eng::Canvas>();
    EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    // The canvas covers the screen exactly, whatever the scale.
    ExpectRect(Rt(canvas)->screenRect(), {0, 0, float(c.width), float(c.height)}, 0.05f);
  }
}

TEST_F(LayoutTest, CanvasTransformGivesScreenPixelsAsWorldPositions) {
  GameObject* o = MakeRect(canvas, "Coin", {50, 50}, {100, 200});
  SetScreen(540, 960);
  const glm::vec3 world = o->transform().position();
  // The offset of (100, 200) counts from the screen centre (270, 480) and is halved with the
  // canvas.
  EXPECT_NEAR(world.x, 270.0f + 50.0f, 0.01f);
  EXPECT_NEAR(world.y, 480.0f + 100.0f, 0.01f);
}

// Offsets of children from the parent's top-left corner (x right, y down).
glm::vec2 TopLeftOffset(GameObject* parent, GameObject* child) {
  const UiRect p = Rt(parent)->screenRect();
  const UiRect c = Rt(child)->screenRect();
  // Screen rects start at their bottom edge, so the vertical offset compares the two top edges.
  return {c.x - p.x, (p.y + p.height) - (c.y + c.height)};
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  GameObject* row = MakeRect(canvas, "Row", {600, 100});
  auto* group = row->AddComponent<eng::HorizontalLayoutGroup>();
  group->padding.left = 10;
  group->spacing = 20;
  group->childAlignment = eng::TextAnchor::MiddleLeft;
  GameObject* kids[3];
  for (int i = 0; i < 3; ++i) kids[i] = MakeRect(row, "Item" + std::to_string(i), {100, 50});
  // Neither the hidden nor the ignored child may take a slot. At left alignment they would come
  // last and go unnoticed, but they would push the block away from the right edge and take part in
  // the equal shares checked further down.
  GameObject* hidden = MakeRect(row, "Hidden", {100, 50});
  hidden->SetActive(false);
  MakeRect(row, "Ignored", {100, 50})->AddComponent<eng::LayoutElement>()->ignoreLayout = true;
  ui.Layout();
  for (int i = 0; i < 3; ++i) {
    // Each child takes 100 plus a spacing of 20, after a padding of 10. Vertically a 50 high child
    // centred in 100 leaves 25 above.
    EXPECT_NEAR(TopLeftOffset(row, kids[i]).x, 10.0f + i * 120.0f, 0.01f) << i;
    EXPECT_NEAR(TopLeftOffset(row, kids[i]).y, 25.0f, 0.01f) << i;
  }

  // Right alignment pushes the block to the right edge.
  group->childAlignment = eng::TextAnchor::UpperRight;
  ui.Layout();
  EXPECT_NEAR(TopLeftOffset(row, kids[2]).x, 500.0f, 0.01f);
  EXPECT_NEAR(TopLeftOffset(row, kids[0]).x, 500.0f - 240.0f, 0.01f);
  EXPECT_NEAR(TopLeftOffset(row, kids[0]).y, 0.0f, 0.01f);

  // Controlled and expanded widths share the free space equally; controlled height fills.
  group->childControlWidth = group->childForceExpandWidth = true;
  group->childControlHeight = group->childForceExpandHeight = true;
  ui.Layout();
  // The padding and the two gaps come off first, leaving 550 to split three ways, about 183.3
  // each.
  const float share = (600.0f - 10.0f - 40.0f) / 3.0f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Rt(kids[i])->rect().width, share, 0.01f);
    EXPECT_NEAR(Rt(kids[i])->rect().height, 100.0f, 0.01f);
    EXPECT_NEAR(TopLeftOffset(row, kids[i]).x, 10.0f + i * (share + 20.0f), 0.01f);
  }
}

TEST_F(LayoutTest, VerticalGroupWithSizeFitterGrowsWithItsChildren) {
  GameObject* list = MakeRect(canvas, "List", {300, 10}, {0, 0}, {0.5f, 1.0f});
  auto* group = list->AddComponent<eng::VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding.top = 5;
  group->padding.bottom = 5;
  // Only the width is controlled. The children keep their own heights of 80 and 120, which the
  // expected sums are built from, while their width of 50 gives way to the list's 300.
  group->childControlWidth = group->childForceExpandWidth = true;
  // The fitter replaces the list's starting height of 10 with the sum of paddings, children and
  // gaps, here 220.
  list->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  GameObject* a = MakeRect(list, "A", {50, 80});
  GameObject* b = MakeRect(list, "B", {50, 120});
  ui.Layout();
  EXPECT_NEAR(Rt(list)->rect().height, 5 + 80 + 10 + 120 + 5, 0.01f);
  EXPECT_NEAR(TopLeftOffset(list, a).y, 5.0f, 0.01f);
  // B starts after the top padding, A and one gap: 5 + 80 + 10.
  EXPECT_NEAR(TopLeftOffset(list, b).y, 95.0f, 0.01f);
  EXPECT_NEAR(Rt(b)->rect().width, 300.0f, 0.01f);
  // Top-anchored: it grows downwards from the top of the screen.
  EXPECT_NEAR(Rt(list)->screenRect().y + Rt(list)->screenRect().height, 1920.0f, 0.01f);

  MakeRect(list, "C", {50, 100});
  ui.Layout();
  EXPECT_NEAR(Rt(list)->rect().height, 5 + 80 + 10 + 120 + 10 + 100 + 5, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnsWithCentredAlignment) {
  GameObject* grid = MakeRect(canvas, "Grid", {400, 400});
  auto* g = grid->AddComponent<eng::GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {10, 10};
  g->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  g->childAlignment = eng::TextAnchor::UpperCenter;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(MakeRect(grid, "Cell" + std::to_string(i), {10, 10}));
  ui.Layout();
  // Three cells and two gaps take 320 of the 400, and centring leaves 40 on each side.
  const float left = (400.0f - 320.0f) * 0.5f;
  EXPECT_NEAR(TopLeftOffset(grid, cells[0]).x, left, 0.01f);
  // Cell 4 is the second cell of the second row, and one step is a cell plus a gap, 110. Cell 6
  // stands alone in the third row at 220.
  EXPECT_NEAR(TopLeftOffset(grid, cells[4]).x, left + 110.0f, 0.01f);
  EXPECT_NEAR(TopLeftOffset(grid, cells[4]).y, 110.0f, 0.01f);
  EXPECT_NEAR(TopLeftOffset(grid, cells[6]).y, 220.0f, 0.01f);
  // The cells were created 10x10, so this shows that the group sets their size.
  EXPECT_NEAR(Rt(cells[6])->rect().width, 100.0f, 0.01f);
  EXPECT_NEAR(g->PreferredSize(Rt(grid)->rect()).y, 320.0f, 0.01f);

  // Flexible: as many columns as fit the width.
  g->constraint = eng::GridLayoutGroup::Constraint::Flexible;
  // Three columns need 320 and four need 430, so a width of 400 gives three columns and three rows
  // for seven cells. At 440 the fourth fits and two rows are enough. No layout runs in between, so
  // rect() has to reflect the new sizeDelta by itself.
  EXPECT_EQ(g->GridShape(Rt(grid)->rect(), 7), glm::ivec2(3, 3));
  Rt(grid)->sizeDelta.x = 440;
  EXPECT_EQ(g->GridShape(Rt(grid)->rect(), 7), glm::ivec2(4, 2));
}

}  // namespace
