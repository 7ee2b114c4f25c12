// The UI lays out again only when something it depends on changed, and then at once: every
// kind of change reaches hit testing (right away and on the next frame), look-only changes
// rebuild the draw list without a layout, a frame where nothing changes does no layout work,
// and a tween moving a button moves where it can be tapped.
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using eng::GameObject;

// A screen of 1080x1920 pixels, one canvas unit per pixel, origin bottom-left.
//   Back   full screen, below everything
//   Panel  200x100 at the centre: x 440..640, y 910..1010, with a canvas group
//   Row    a row group 600x100 centred at y 1460 holding A (x 240..340) and B (x 340..440)
//   Label  "Hello" (90 wide), its left edge at x 40, y 460, sized to its text
//   Grid   100x100 cells from x 340, y 560 down: G0 (x 340..440), G1 (x 440..540)
//   Popup  inactive, 200x100 centred at (540, 160)
//   View   a 200x200 scroll view centred at (840, 760) over items of 100: Item1 at y 660..760
//   Under  200x100 centred at (540, 660), drawn below Cover on a canvas of sorting order 1
class Relayout : public uitest::UiTest {
 public:
  // The table of changes below reaches in through these.
  using UiTest::canvas;
  using UiTest::MakeImage;
  using UiTest::runtime;

  // Creation order is drawing order among siblings, so Back must come first to be what a probe
  // finds wherever nothing else lies. The probes in the tables below are worked out from these
  // positions; moving or resizing anything here means checking them again.
  Relayout() {
    back = MakeImage(canvas, "Back", {1080, 1920});
    panel = MakeImage(canvas, "Panel", {200, 100});
    panelRect = panel->rectTransform();
    panelGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();

    row = MakeRect(canvas, "Row", {600, 100}, {0, 500});
    rowGroup = row->AddComponent<eng::HorizontalLayoutGroup>();
    a = MakeImage(row, "A", {100, 100});
    b = MakeImage(row, "B", {100, 100});

    // The width of 10 is only a start, as the fitter sets it from the text. Overflow keeps the
    // text on one line, so longer text makes the label wider, and the left anchor makes it grow to
    // the right, towards the probe at x 240.
    GameObject* labelObject = MakeRect(canvas, "Label", {10, 60}, {40, -500}, {0.0f, 0.5f});
    label = labelObject->AddComponent<eng::Text>();
    label->text = "Hello";
    label->horizontalOverflow = eng::Text::HorizontalWrap::Overflow;
    labelObject->AddComponent<eng::ContentSizeFitter>()->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;

    GameObject* gridObject = MakeRect(canvas, "Grid", {400, 200}, {0, -500});
    grid = gridObject->AddComponent<eng::GridLayoutGroup>();
    // The size given here does not matter, because the grid gives its children the cell size.
    MakeImage(gridObject, "G0", {10, 10});
    MakeImage(gridObject, "G1", {10, 10});

    popup = MakeImage(canvas, "Popup", {200, 100}, {0, -800})->gameObject();
    popup->SetActive(false);

    GameObject* view = MakeImage(canvas, "View", {200, 200}, {300, -200})->gameObject();
    view->AddComponent<eng::RectMask2D>();
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = eng::ScrollRect::MovementType::Clamped;
    // Content is made at the top centre of the view and its anchors are then spread over the full
    // width. It so takes the view's width and hangs from its top edge, while the fitter sets its
    // height to the four items, 400. That is twice the view's height and leaves 200 to scroll.
    GameObject* content = MakeRect(view, "Content", {0, 0}, {0, 0}, {0.5f, 1.0f});
    content->GetComponent<eng::RectTransform>()->anchorMin = {0, 1};
    content->GetComponent<eng::RectTransform>()->anchorMax = {1, 1};
    content->AddComponent<eng::VerticalLayoutGroup>();
    content->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) MakeImage(content, "Item" + std::to_string(i), {200, 100});
    scroll->content = content->GetComponent<eng::RectTransform>();

    // Under and Cover share one place on two canvases, so what a touch finds there depends only on
    // canvas order and on the upper canvas being enabled.
    MakeImage(canvas, "Under", {200, 100}, {0, -300});
    top = MakeCanvas("Top", 1);
    MakeImage(top, "Cover", {200, 100}, {0, -300});
    // Lets the first layout settle, so that the pass counts taken in the tests start from a quiet
    // state.
    Frames(2);
  }

  // Asks for no layout itself, so a test that calls it right after a change sees whether the
  // raycast brings the layout up to date.
  std::string NameAt(glm::vec2 screen) {
    GameObject* hit = ui.Raycast(screen);
    return hit ? hit->name() : "nothing";
  }
  // Collecting the list can rebuild it and raise the build count. Call this before reading a count
  // that is meant as a baseline.
  eng::Color DrawnAt(glm::vec2 screen) {
    eng::UiDrawList list;
    ui.CollectDrawList(list);
    return uitest::Rasterize(list, 1080, 1920, {0, 0, 0, 1}).At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  // These point at objects the scene holds. The ObjectDestroyed case removes the panel, so a test
  // that runs the change table must not use panel or its parts after the change.
  eng::Image* back = nullptr;
  eng::Image* panel = nullptr;
  eng::RectTransform* panelRect = nullptr;
  eng::CanvasGroup* panelGroup = nullptr;
  GameObject* row = nullptr;
  eng::HorizontalLayoutGroup* rowGroup = nullptr;
  eng::Image* a = nullptr;
  eng::Image* b = nullptr;
  eng::Text* label = nullptr;
  eng::GridLayoutGroup* grid = nullptr;
  GameObject* popup = nullptr;
  eng::ScrollRect* scroll = nullptr;
  GameObject* top = nullptr;
};

// A change and one point where it shows. The names before and after must differ, otherwise the row
// would pass without the change having any effect.
struct Change {
  const char* name;
  std::function<void(Relayout&)> apply;
  glm::vec2 probe;
  const char* before;  // hit at the probe before the change
  const char* after;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of its raw
// bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

// Each probe lies where the element is only before or only after the change. SizeWritten widens
// the panel to x 340..740, which takes in x 700. GroupSpacingWritten moves B to 240 + 100 + 100 =
// 440, so x 500 finds it. Reparented makes the panel third in the row, at x 440..640. Scrolled to
// 0 shows the bottom of the list: the content moves up by 200 and Item3 takes the place of Item1.
const Change kChanges[] = {
    {"AnchorsWritten", [](Relayout& t) { t.panelRect->anchorMin = t.panelRect->anchorMax = {0, 0}; }, {50, 25}, "Back", "Panel"},
    {"SizeWritten", [](Relayout& t) { t.panelRect->sizeDelta = {400, 100}; }, {700, 960}, "Back", "Panel"},
    {"PivotWritten", [](Relayout& t) { t.panelRect->pivot = {0, 0}; }, {700, 1040}, "Back", "Panel"},
    {"AnchoredPositionSet", [](Relayout& t) { t.panelRect->SetAnchoredPosition({300, 0}); }, {900, 960}, "Back", "Panel"},
    {"LocalPositionWritten", [](Relayout& t) { t.panel->transform().localPosition.x = 300.0f; }, {900, 960}, "Back", "Panel"},
    {"ScaleWritten", [](Relayout& t) { t.panel->transform().localScale = {2, 2, 1}; }, {700, 960}, "Back", "Panel"},
    {"RotationWritten",
     [](Relayout& t) { t.panel->transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)); },
     {540, 1050}, "Back", "Panel"},
    {"ChildAdded", [](Relayout& t) { t.MakeImage(t.panel->gameObject(), "Child", {50, 50}); }, {540, 960}, "Panel", "Child"},
    {"ObjectDestroyed", [](Relayout& t) { eng::Destroy(t.panel->gameObject()); }, {540, 960}, "Panel", "Back"},
    {"SiblingsReordered", [](Relayout& t) { t.panel->transform().SetAsFirstSibling(); }, {540, 960}, "Panel", "Back"},
    {"Reparented", [](Relayout& t) { t.panel->transform().SetParent(&t.row->transform(), false); }, {600, 1460}, "Back", "Panel"},
    {"Deactivated", [](Relayout& t) { t.panel->gameObject()->SetActive(false); }, {540, 960}, "Panel", "Back"},
    {"Activated", [](Relayout& t) { t.popup->SetActive(true); }, {540, 160}, "Back", "Popup"},
    {"GraphicDisabled", [](Relayout& t) { t.panel->SetEnabled(false); }, {540, 960}, "Panel", "Back"},
    {"RaycastTargetOff", [](Relayout& t) { t.panel->raycastTarget = false; }, {540, 960}, "Panel", "Back"},
    {"CanvasGroupAdded",
     [](Relayout& t) { t.panel->gameObject()->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false; }, {540, 960}, "Panel",
     "Back"},
    {"TextWritten", [](Relayout& t) { t.label->text = "Hello there, long words"; }, {240, 460}, "Back", "Label"},
    {"FontSizeWritten", [](Relayout& t) { t.label->fontSize = 120; }, {240, 460}, "Back", "Label"},
    {"GroupSpacingWritten", [](Relayout& t) { t.rowGroup->spacing = 100.0f; }, {500, 1460}, "Back", "B"},
    {"GroupPaddingWritten", [](Relayout& t) { t.rowGroup->padding.left = 200.0f; }, {500, 1460}, "Back", "A"},
    {"ElementLeavesTheLayout",
     [](Relayout& t) { t.a->gameObject()->AddComponent<eng::LayoutElement>()->ignoreLayout = true; }, {290, 1460}, "A", "B"},
    {"GridCellSizeWritten", [](Relayout& t) { t.grid->cellSize = {200, 100}; }, {600, 510}, "Back", "G1"},
    {"ScreenResized", [](Relayout& t) { t.runtime.input().SetScreenSize(540, 960); }, {300, 500}, "Back", "Panel"},
    {"ScalerReferenceWritten",
     [](Relayout& t) { t.canvas->GetComponent<eng::CanvasScaler>()->referenceResolution = {540, 960}; }, {700, 960}, "Back",
     "Panel"},
    {"SortingOrderWritten", [](Relayout& t) { t.canvas->GetComponent<eng::Canvas>()->sortingOrder = 2; }, {540, 660}, "Cover",
     "Under"},
    {"CanvasDisabled", [](Relayout& t) { t.top->GetComponent<eng::Canvas>()->SetEnabled(false); }, {540, 660}, "Cover", "Under"},
    {"Scrolled", [](Relayout& t) { t.scroll->SetVerticalNormalizedPosition(0.0f); }, {840, 700}, "Item1", "Item3"},
};

// Joins the prepared scene with one row of the table, so every change starts from a newly built
// scene and cannot affect the next.
class LayoutChange : public Relayout, public ::testing::WithParamInterface<Change> {};

TEST_P(LayoutChange, ReachesHitTestingAtOnceAndOnTheNextFrame) {
  const Change& change = GetParam();
  // Stops here if the scene is not as the row expects, since the check after the change would then
  // prove nothing.
  ASSERT_EQ(NameAt(change.probe), change.before);
  const auto passes = ui.layoutPassCount();
  change.apply(*this);
  // No frame has run since the change, so the raycast itself must have noticed it and laid out
  // again.
  EXPECT_EQ(NameAt(change.probe), change.after) << "hit test right after the change";
  EXPECT_GT(ui.layoutPassCount(), passes);
  Frames(1);
  // The frame's own update must not undo the change, for instance by restoring a position from an
  // old layout.
  EXPECT_EQ(NameAt(change.probe), change.after) << "on the next frame";
}

// The names become part of the test names, so within a table they must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Each, LayoutChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Relayout, FramesWhereNothingChangesDoNoLayoutAndKeepTheDrawList) {
  eng::UiDrawList first;
  // Collected once before the counts are read, so that the first build of the list is not taken
  // for one caused by an idle frame.
  ui.CollectDrawList(first);
  const auto passes = ui.layoutPassCount();
  const auto builds = ui.drawListBuildCount();
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    eng::UiDrawList list;
    ui.CollectDrawList(list);
    ASSERT_EQ(list.batches.size(), first.batches.size());
    // The raycast belongs to the check: hit testing must not trigger a layout either when nothing
    // has changed.
    EXPECT_EQ(NameAt({540, 960}), "Panel");
  }
  EXPECT_EQ(ui.layoutPassCount(), passes);
  EXPECT_EQ(ui.drawListBuildCount(), builds);
}

// A change of looks and a point where the picture must differ. It needs no names, because the
// panel must be hit both before and after.
struct LookChange {
  const char* name;
  std::function<void(Relayout&)> apply;
  glm::vec2 probe;
};

void PrintTo(const LookChange& c, std::ostream* os) { *os << c.name; }

// The probes are points of the panel whose colour changes. A fill of 0.25 ends at x 490, so x 600
// shows Back instead. (441, 911) is one pixel inside the lower-left corner and falls outside a
// rounding of 40. GroupFadedOut also shows that a panel nobody can see still takes touches.
const LookChange kLookChanges[] = {
    {"ColorWritten", [](Relayout& t) { t.panel->color = {1, 0, 0, 1}; }, {540, 960}},
    {"FillAmountWritten",
     [](Relayout& t) {
       t.panel->type = eng::Image::Type::Filled;
       t.panel->fillMethod = eng::Image::FillMethod::Horizontal;
       t.panel->fillAmount = 0.25f;
     },
     {600, 960}},
    {"GroupFaded", [](Relayout& t) { t.panelGroup->alpha = 0.2f; }, {540, 960}},
    {"GroupFadedOut", [](Relayout& t) { t.panelGroup->alpha = 0.0f; }, {540, 960}},
    {"TransitionTintSet", [](Relayout& t) { t.panel->SetTransitionTint({0.2f, 0.2f, 0.2f, 1}); }, {540, 960}},
    {"CornersRounded", [](Relayout& t) { t.panel->cornerRadius = 40.0f; }, {441, 911}},
    {"SpriteSet",
     [](Relayout& t) {
       t.panel->sprite = std::make_shared<eng::Sprite>(std::make_shared<eng::Texture>(4, 4, eng::Color{0, 1, 0, 1}));
     },
     {540, 960}},
};

class LookOnlyChange : public Relayout, public ::testing::WithParamInterface<LookChange> {};

TEST_P(LookOnlyChange, RebuildsTheDrawListWithoutALayout) {
  // With a white panel over a blue back, fading, cutting or tinting the panel gives a clearly
  // different colour. A group alpha of 0.2, for example, turns white into about (0.2, 0.2, 1).
  back->color = {0, 0, 1, 1};
  panel->color = {1, 1, 1, 1};
  Frames(1);
  const LookChange& change = GetParam();
  // This draw also builds the list with the colours set above, so the count read below leaves that
  // build out.
  const eng::Color before = DrawnAt(change.probe);
  const auto passes = ui.layoutPassCount();
  const auto builds = ui.drawListBuildCount();
  change.apply(*this);
  const eng::Color after = DrawnAt(change.probe);
  EXPECT_GT(glm::length(after - before), 0.1f) << "drawn the same before and after";
  // Exactly one build: the change marks the list as out of date and the draw that follows renews
  // it once.
  EXPECT_EQ(ui.drawListBuildCount(), builds + 1);
  EXPECT_EQ(ui.layoutPassCount(), passes);
  // Touches go by the rect and not by the drawn shape. The cut corner and the unfilled part
  // therefore still belong to the panel.
  EXPECT_EQ(NameAt(change.probe), "Panel") << "a look change leaves what touches hit";
}

INSTANTIATE_TEST_SUITE_P(Each, LookOnlyChange, ::testing::ValuesIn(kLookChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A size fitter over a list that holds a size-fitted text: the list grows only after the text
// did, so one change needs two passes. Both run in the same frame.
TEST_F(Relayout, NestedSizeFittersSettleInTheFrameOfTheChange) {
  GameObject* list = MakeRect(canvas, "List", {300, 10}, {0, 0});
  list->AddComponent<eng::VerticalLayoutGroup>();
  list->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  GameObject* lineObject = MakeRect(list, "Line", {300, 10});
  auto* line = lineObject->AddComponent<eng::Text>();
  line->text = "One";
  lineObject->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  // Settles the list at one line, so that the height read next is a finished one.
  Frames(2);
  auto* listRect = list->GetComponent<eng::RectTransform>();
  const float oneLine = listRect->rect().height;
  line->text = "One\nTwo\nThree";
  // One frame only, on purpose. If the second pass waited for the next frame, the list would still
  // have its old height here.
  Frames(1);
  const float threeLines = listRect->rect().height;
  // The factor stays below 3 because the height of three lines need not be exactly three times
  // that of one.
  EXPECT_GT(threeLines, 2.5f * oneLine);
  // The text is the list's only child and there is no padding, so both heights must be equal. A
  // list one pass behind would differ.
  EXPECT_FLOAT_EQ(lineObject->GetComponent<eng::RectTransform>()->rect().height, threeLines);
  const auto passes = ui.layoutPassCount();
  // Fitters that kept marking each other as changed would go on causing passes, and these idle
  // frames would show it.
  Frames(3);
  EXPECT_EQ(ui.layoutPassCount(), passes) << "settled: nothing left to do";
}

TEST_F(Relayout, TweenMovingAButtonMovesWhereItCanBeTapped) {
  // Installed before the tween is started, so that the runtime's frames move it along.
  eng::Tweens::Install(runtime);
  int clicks = 0;
  eng::Button* button = MakeButton(canvas, "Buy", {200, 100}, {0, 600}, &clicks);
  Frames(1);
  // The button starts centred at (540, 1560) and travels 300 to the right. Fifteen frames are half
  // of the half second, so a frame stands for a sixtieth of a second.
  eng::Tweens::AnchorPos(*button->GetComponent<eng::RectTransform>(), {300, 600}, 0.5f);
  Frames(15);  // half way
  const glm::vec2 halfWay = button->GetComponent<eng::RectTransform>()->screenCenter();
  // The bounds only ask that the button has clearly left x 540 and not yet reached 840, so they do
  // not depend on the exact easing.
  EXPECT_GT(halfWay.x, 600.0f);
  EXPECT_LT(halfWay.x, 840.0f);
  EXPECT_EQ(NameAt(halfWay), "Buy");
  Frames(30);  // done: centred at (840, 1560)
  // The button now covers x 740..940, so its old centre is empty. A layout that had missed the
  // tween would still find it there.
  EXPECT_EQ(NameAt({540, 1560}), "Back");
  runtime.input().synthetic().Tap({540, 1560});
  // The frames let the tap run its course before the clicks are counted. Without them the count of
  // 0 would prove nothing.
  Frames(3);
  EXPECT_EQ(clicks, 0);
  runtime.input().synthetic().Tap({840, 1560});
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
