// The decoration screen on the real scene: the choice panel and its layout rule, the pattern and
// colour lists, the ways through the stencil path and the ends of the phase.
#include <algorithm>
#include <set>

#include "decoration/DecorationPathSlot.h"
#include "decoration/StencilPeelView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "DecorationFixture.h"
#include "services/AbTest.h"

namespace {

// Level 1 is the only level here that never shows the choices: opening the panel is enough to
// enter the jewel path, so the step flag, the path number and the start event are all checked
// without a click.
TEST_F(DecorationTest, TheFirstLevelGoesStraightToTheJewelPath) {
  ReachDecoration(1);
  EXPECT_FALSE(Shown("panel_choices"));
  EXPECT_TRUE(Shown("panel_color"));
  EXPECT_TRUE(Progress::Instance().IsAccessoriesStep());
  EXPECT_EQ(Progress::Instance().SelectedLevelInPolishing(), 2);
  // Count needs the event name and the parameter to match in one record; exactly 1 also rules out
  // a second start being sent while the phase opens.
  EXPECT_EQ(sink->Count("toolMiniLevelStarted", "toolUsed", "accessory"), 1);
}

// Offering the jewel entry and starting it are counted apart: the impression is recorded as soon
// as the choices show, while the start count stays 0 because no path has been entered.
TEST_F(DecorationTest, LaterLevelsOfferTheChoicesAndCountTheRewardedJewelEntry) {
  ReachDecoration(2);
  EXPECT_TRUE(Shown("panel_choices"));
  EXPECT_FALSE(Shown("ChoiceFrame"));
  EXPECT_EQ(sink->Count("rvImpression", "awardType", "showAccessory"), 1);
  EXPECT_EQ(sink->Count("toolMiniLevelStarted", "toolUsed", "accessory"), 0);
}

// The first four members after the name are split into what a case sets (the flag and the two
// procedures) and what it expects. The name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct SlotCase {
  const char* name;
  bool freePainting;
  bool freeProcedure;
  bool marbleProcedure;
  float marbleX;
  bool freeShown;
  bool marbleShown;
};

// WithParamInterface is used instead of TestWithParam because DecorationTest already derives from
// ::testing::Test, and a second copy of that base would be ambiguous.
class PathSlotTest : public DecorationTest, public ::testing::WithParamInterface<SlotCase> {};

// The marble button is centred alone and moves aside for free painting; each shows only once its
// procedure has hung its start button on the slot.
TEST_P(PathSlotTest, SlotsFollowTheFlagAndThePresentProcedures) {
  const SlotCase c = GetParam();
  ReachDecoration(2);
  // The real scene attaches the procedures that are built; each case sets its own.
  ui->freePaintingSlot->GetComponent<DecorationPathSlot>()->Attach(c.freeProcedure ? ui->btn_freePainting : nullptr);
  // Attaching nullptr plays the part of a procedure that never hung its button, and replaces
  // whatever the loaded scene had attached.
  ui->marblePaintSlot->GetComponent<DecorationPathSlot>()->Attach(c.marbleProcedure ? ui->btn_marblePaint : nullptr);
  AbTest::inst()->freepainting = c.freePainting;
  // A fresh activation lays the slots out again.
  polishing->stencilUiPanel->SetActive(false);
  // The flag and the attachments above must be set before this activation, since it is the one
  // whose layout the checks below read.
  polishing->stencilUiPanel->SetActive(true);
  rt.Frame(1.0f / 60);
  // The position depends on the flag alone: with the flag on it is -625 even when no procedure is
  // present and neither slot shows.
  EXPECT_FLOAT_EQ(ui->marblePaintSlot->transform().localPosition.x, c.marbleX);
  EXPECT_EQ(ui->freePaintingSlot->activeSelf(), c.freeShown);
  EXPECT_EQ(ui->marblePaintSlot->activeSelf(), c.marbleShown);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, PathSlotTest,
    ::testing::Values(SlotCase{"FlagOffBothPresent", false, true, true, 0.0f, false, true},
                      SlotCase{"FlagOnBothPresent", true, true, true, -625.0f, true, true},
                      SlotCase{"FlagOnNoProcedure", true, false, false, -625.0f, false, false},
                      SlotCase{"FlagOnMarbleOnly", true, false, true, -625.0f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
  const char* name;
  bool vip;
  StencilColor requested;
};

class ColourListTest : public DecorationTest, public ::testing::WithParamInterface<ColourCase> {};

// Five rounds rebuild the list on the same panel, so a single lucky order cannot pass the test,
// and entries left over from an earlier round would show up as repeats or a wrong size.
TEST_P(ColourListTest, TheColourListHasTheSkipEntryAndNoRepeats) {
  const ColourCase c = GetParam();
  ReachDecoration(c.vip ? 3 : 2, c.vip);
  for (int round = 0; round < 5; ++round) {
    // The request has to be in place before ShowStencilPanel, which fills the list from it.
    ui->request.stencilColor = c.requested;
    ui->ShowStencilPanel();
    const std::vector<int> ids = ColourIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids[0], -1) << "the skip entry comes first";
    // The check that ids is not empty protects both ids[0] and this begin() + 1; from here on the
    // skip entry's -1 is left out.
    const std::vector<int> colours(ids.begin() + 1, ids.end());
    EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), colours.size()) << "no colour twice";
    if (c.vip) {
      EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the eight VIP colours in order";
      // The rules below are for regular lists only: a VIP list has eight colours rather than nine
      // and includes id 0, which the lower bound of 1 would reject.
      continue;
    }
    ASSERT_EQ(colours.size(), 9u);
    if (c.requested != StencilColor::None) EXPECT_EQ(colours[0], static_cast<int>(c.requested));
    // A requested colour sits at index 0 and may lie outside 1 to 18, so the range check starts at
    // index 1 then; without a request all nine entries are checked.
    for (size_t i = c.requested != StencilColor::None ? 1 : 0; i < colours.size(); ++i) {
      EXPECT_GE(colours[i], 1);
      EXPECT_LE(colours[i], 18) << "the last colour comes only as a request";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ColourListTest,
                         ::testing::Values(ColourCase{"RegularWithRequest", false, StencilColor::Red_White},
                                           ColourCase{"RegularWithoutRequest", false, StencilColor::None},
                                           ColourCase{"VipIgnoresTheRequest", true, StencilColor::Black}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the plain pattern's place is fixed. The others may come in any order, so the test asks for
// one entry per sprite and no repeats instead of a set sequence.
TEST_F(DecorationTest, PatternsComeInAFreshOrderWithThePlainOneFirstAndPicked) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  std::vector<std::string> ids;
  for (eng::Transform* entry : ui->pattern_content->transform().children()) {
    // Entries already marked for destruction can still hang under the list at this point, and
    // counting them would spoil the size and repeat checks.
    if (entry->gameObject()->isDestroying()) continue;
    ids.push_back(entry->Find("id")->gameObject()->GetComponent<eng::Text>()->text);
  }
  ASSERT_EQ(ids.size(), ui->pattern_sprites.size());
  EXPECT_EQ(ids[0], "0");
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_TRUE(ui->pattern_content->transform().GetChild(0)->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(DecorationTest, ASecondPatternReplacesTheFirst) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->SelectPattern("3");
  eng::GameObject* first = step->newSelectedSTencil;
  ASSERT_NE(first, nullptr);
  // The handle turns false once its object is destroyed, which the raw pointer cannot tell; it has
  // to be taken before the second pick.
  eng::Handle<eng::GameObject> firstHandle(first);
  ui->SelectPattern("5");
  // Lets the destruction of the first stencil take effect before the handle is tested.
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(firstHandle) << "the first stencil is gone";
  ASSERT_NE(step->newSelectedSTencil, nullptr);
  EXPECT_EQ(step->selectedStencilIndex, 5);
  // ReachDecoration was called without a shape, so the nail is its default, Coffin, and the new
  // stencil must hang on that shape's anchor.
  eng::Transform* anchor = step->_stencilParents[2] ? &step->_stencilParents[2]->transform() : nullptr;
  ASSERT_NE(anchor, nullptr) << "the Coffin anchor";
  EXPECT_EQ(anchor->childCount(), 1);
}

// Both kinds of bad id are tried, a word and an empty string. The plain pattern stays selected as
// index 0, and the inactive brush parent shows that no stroke began.
TEST_F(DecorationTest, AnIdThatIsNotANumberChangesNothing) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->SelectPattern("stars");
  ui->SelectColor("");
  EXPECT_EQ(step->selectedStencilIndex, 0);
  EXPECT_FALSE(step->stencilBrushParent->activeSelf());
  EXPECT_TRUE(InDecoration());
}

// The empty bottle and the "Skip" caption under it both skip the colour.
class SkipColourTest : public DecorationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SkipColourTest, SkippingTheColourOnTheStencilPathEndsThePhaseAtOnce) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->GoToPickColor();
  eng::GameObject* pressed = Find(GetParam());
  ASSERT_NE(pressed, nullptr);
  ASSERT_TRUE(pressed->activeInHierarchy());
  auto* button = pressed->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr) << GetParam() << " cannot be pressed";
  button->Press();
  rt.Frame(1.0f / 60);
  EXPECT_TRUE(PhaseEnded());
  EXPECT_FALSE(step->stencilBrushParent->activeSelf()) << "nothing was painted";
}

INSTANTIATE_TEST_SUITE_P(Ways, SkipColourTest, ::testing::Values("Color0", "SkipCaption"));

// Where a player looks on the colour list: the "Skip" caption under the empty bottle, on its
// tile and clear of every other bottle; and a heading where the tabs are not.
eng::UiRect OnScreen(eng::GameObject* o) { return o->GetComponent<eng::RectTransform>()->screenRect(); }
bool Overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

TEST_F(DecorationTest, TheSkipCaptionSitsUnderTheEmptyBottle) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->GoToPickColor();
  rt.RunFrames(2);
  eng::GameObject* skip = Find("SkipCaption");
  ASSERT_TRUE(skip && skip->activeInHierarchy());
  const eng::UiRect caption = OnScreen(skip);
  const eng::UiRect emptyTile = OnScreen(ui->color_content->transform().GetChild(0)->gameObject());
  const eng::UiRect emptyBottle = OnScreen(ui->color_content->transform().GetChild(0)->Find("img")->gameObject());
  EXPECT_TRUE(emptyTile.Contains(caption.center()));
  EXPECT_NEAR(caption.center().x, emptyBottle.center().x, 2.0f) << "centred under the bottle";
  EXPECT_LE(caption.center().y, emptyBottle.y) << "below the bottle (screen y grows upward)";
  for (int i = 1; i < ui->color_content->transform().childCount(); ++i) {
    eng::GameObject* entry = ui->color_content->transform().GetChild(i)->gameObject();
    if (entry->activeSelf()) EXPECT_FALSE(Overlap(caption, OnScreen(entry))) << entry->name();
  }
}

struct HeadingCase {
  const char* name;
  bool jewelPath;
};

class ColourHeadingTest : public DecorationTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(ColourHeadingTest, TheColourListIsHeadedByItsTabsOrItsTitle) {
  ReachDecoration(2);
  if (GetParam().jewelPath) {
    ui->ShowAccessoryPanel();
  } else {
    ui->ShowStencilPanel();
    ui->GoToPickColor();
  }
  rt.RunSeconds(0.3f);
  ASSERT_TRUE(Shown("panel_color"));
  eng::GameObject* title = ui->colorTitle;
  ASSERT_NE(title, nullptr);
  const bool tabs = Shown("Tab1Button") && Shown("Tab2Button");
  EXPECT_EQ(tabs, !GetParam().jewelPath);
  EXPECT_EQ(title->activeInHierarchy(), GetParam().jewelPath);
  if (!GetParam().jewelPath) return;
  // Localised like the jewel list's "Pick a jewel", and above the bottles.
  EXPECT_EQ(title->GetComponent<eng::Text>()->text, "Pick a colour");
  const eng::UiRect heading = OnScreen(title);
  for (eng::Transform* entry : ui->color_content->transform().children())
    if (entry->gameObject()->activeSelf()) EXPECT_GE(heading.y, OnScreen(entry->gameObject()).max().y) << entry->gameObject()->name();
}

INSTANTIATE_TEST_SUITE_P(Paths, ColourHeadingTest,
                         ::testing::Values(HeadingCase{"Stencil", false}, HeadingCase{"Jewel", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Next" without a pattern, and the colour tab without a pattern: the plain colour dissolves in,
// the stroke ends without a peel and the phase ends a second later.
struct PlainCase {
  const char* name;
  bool byTab;
};

class PlainStrokeTest : public DecorationTest, public ::testing::WithParamInterface<PlainCase> {};

// Both ways must end alike although they start differently: "Next" puts the plain stencil on the
// nail, while the tab leaves newSelectedSTencil null, so the later steps must work without a
// stencil.
TEST_P(PlainStrokeTest, APlainStrokeEndsWithoutAPeel) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  if (GetParam().byTab) {
    ui->ChangeTab(2);
  } else {
    ui->GoToPickColor();
  }
  if (GetParam().byTab) {
    EXPECT_EQ(step->newSelectedSTencil, nullptr) << "no stencil on the nail";
  } else {
    ASSERT_NE(step->newSelectedSTencil, nullptr) << "the plain stencil";
  }
  int peels = 0, done = 0;
  StencilBrushPainter::PaintingFinished.Add([&] { ++peels; });
  step->OnPaintingDone.Add([&] { ++done; });
  ui->SelectColor("4");
  EXPECT_TRUE(step->stencilBrushParent->activeSelf());
  // The drag must come after the entry delay, because the brush is not ready to move before it.
  WaitForBrush();
  DragDown(0.5f);
  ASSERT_TRUE(rt.RunUntil([&] { return done == 1; }, 1.0f));
  EXPECT_EQ(peels, 0);
  // _Amount runs from 1, hidden, to 0, fully shown.
  EXPECT_FLOAT_EQ(NailLayer()->GetFloat("_Amount"), 0.0f) << "the colour shows in full";
  EXPECT_FALSE(step->stencilBrushParent->activeSelf());
  // 0.9 s and then 1.1 s after the stroke bracket the one-second delay from both sides without
  // relying on an exact frame.
  rt.RunSeconds(0.9f);
  EXPECT_FALSE(PhaseEnded());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(PhaseEnded());
}

INSTANTIATE_TEST_SUITE_P(Ways, PlainStrokeTest, ::testing::Values(PlainCase{"Next", false}, PlainCase{"ColourTab", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecorationTest, APatternedStrokeWaitsForThePeelThenEnds) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->SelectPattern("4");
  ui->GoToPickColor();
  ui->SelectColor("6");
  ASSERT_NE(StencilLayer(), nullptr) << "the stencil carries the colour too";
  WaitForBrush();
  DragDown(0.5f);
  // Gives the stroke time to finish and hand over to the peel. The phase must not end here,
  // however long the player waits.
  rt.RunSeconds(1.0f);
  auto* peel = step->newSelectedSTencil->GetComponent<StencilPeelView>();
  EXPECT_TRUE(peel->_peelingStarted);
  EXPECT_TRUE(step->tutorialHand->activeSelf()) << "the peel hint";
  EXPECT_TRUE(step->stencilBrushParent->activeSelf()) << "waiting for the peel";
  EXPECT_FLOAT_EQ(StencilLayer()->GetFloat("_Amount"), 0.0f) << "the stencil's own colour shows on regular levels";
  DragDown(-0.3f);
  EXPECT_FLOAT_EQ(peel->_peelProgress, 0.0f) << "a drag up never peels back";
  DragDown(0.1f);
  // A drag of 0.1 of the screen height gives 0.5, so a full peel takes 0.2. The next drag brings
  // the total to 0.25, past the end, and the stencil flies off.
  EXPECT_NEAR(peel->_peelProgress, 0.5f, 1e-4f);
  DragDown(0.15f);
  rt.Frame(1.0f / 60);
  EXPECT_TRUE(peel->_flyingAway);
  EXPECT_FALSE(step->stencilBrushParent->activeSelf());
  rt.RunSeconds(1.2f);
  EXPECT_EQ(step->newSelectedSTencil, nullptr) << "the peeled stencil is gone a second later";
  EXPECT_TRUE(PhaseEnded());
}

// The same stroke as on a regular level shows the colour on the nail layer (_Amount 0) but leaves
// the stencil's layer at 1, so the stencil keeps its own look.
TEST_F(DecorationTest, OnVipLevelsTheStencilsColourLayerStaysHidden) {
  ReachDecoration(3, true);
  ui->ShowStencilPanel();
  ui->SelectPattern("2");
  ui->GoToPickColor();
  ui->SelectColor("3");
  ASSERT_NE(StencilLayer(), nullptr);
  WaitForBrush();
  DragDown(0.5f);
  rt.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(NailLayer()->GetFloat("_Amount"), 0.0f);
  EXPECT_FLOAT_EQ(StencilLayer()->GetFloat("_Amount"), 1.0f);
  // On a VIP level the id picks from the VIP colours: 3 gives this material.
  EXPECT_EQ(NailLayer()->name, "PurpleYellowPink");
}

}  // namespace

namespace {

TEST_F(DecorationTest, TheBrushIsReadyAndTheHintShowsASecondAfterTheColour) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->GoToPickColor();
  ui->SelectColor("7");
  // Checks just before and just after the one-second mark, at 0.9 s and 1.1 s; readiness and the
  // hint must change together.
  rt.RunSeconds(0.9f);
  EXPECT_FALSE(InputManager::inst()->IS_READY_TO_MOVE);
  EXPECT_FALSE(step->tutorialHand->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(InputManager::inst()->IS_READY_TO_MOVE);
  EXPECT_TRUE(step->tutorialHand->activeSelf());
  DragDown(0.1f);
  EXPECT_FALSE(step->tutorialHand->activeSelf()) << "the first touch hides the hint";
}

struct LayeredCase {
  const char* name;
  bool starterPresent;
};

class LayeredNailTest : public DecorationTest, public ::testing::WithParamInterface<LayeredCase> {};

// Layered-nail VIP levels hand over to the layered-nail painting, whose starter takes the screen
// over; a game without the starter offers the usual choices.
TEST_P(LayeredNailTest, LayeredLevelsHandOverToTheirStarter) {
  int opened = 0;
  StencilUiHandler::OpenLayeredNailRequested.Add([&] { ++opened; });
  Progress::Instance().SetIS_LayeredNails_LEVEL(true);
  ReachDecoration(3, true);
  // Set once more so that the activation below sees a layered level whatever loading the game did
  // to the flag.
  Progress::Instance().SetIS_LayeredNails_LEVEL(true);
  // Reaching the phase has already opened the panel and may have raised the count; only the
  // activation below is to be counted.
  opened = 0;
  // A game without the starter: nobody listens (the game's own starter and this count alike).
  if (!GetParam().starterPresent) StencilUiHandler::OpenLayeredNailRequested.Clear();
  polishing->stencilUiPanel->SetActive(false);
  polishing->stencilUiPanel->SetActive(true);
  rt.Frame(1.0f / 60);
  EXPECT_EQ(opened, GetParam().starterPresent ? 1 : 0);
  // Exactly one of the two takes the screen: the choices show only when nobody answered the
  // request.
  EXPECT_EQ(Shown("panel_choices"), !GetParam().starterPresent);
  if (GetParam().starterPresent) {
    EXPECT_EQ(Progress::Instance().SelectedLevelInPolishing(), 4) << "the layered nail is painted with the polish tools";
  }
}

INSTANTIATE_TEST_SUITE_P(Starter, LayeredNailTest,
                         ::testing::Values(LayeredCase{"Present", true}, LayeredCase{"Absent", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
