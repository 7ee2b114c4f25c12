// The powdering screen on the real scene: which panel opens on which level, the requested item
// first and free, VIP levels with everything free, scoring of the matches, and the glitter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../level/LevelFixture.h"
#include "content/GameContent.h"
#include "services/PublisherSdk.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "preparation/PowderingUiHandler.h"
#include "progress/Config.h"

namespace {

// Step() and Screen() look their components up afresh on each call, so they may be used only once
// the level has been entered. Most tests open a panel, then read the item objects under it.
class PowderingScreenTest : public LevelTest {
 protected:
  PowderStepHandler* Step() { return Phase<PowderingState>()->powderingStep->GetComponent<PowderStepHandler>(); }
  PowderingUiHandler* Screen() { return Phase<PowderingState>()->powderingUiPanel->GetComponent<PowderingUiHandler>(); }
  // Waits for the opening animation to hand over to the screen.
  void Open() { rt.RunSeconds(1.5f); }
  std::vector<eng::GameObject*> Items(eng::GameObject* container) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* t : container->transform().children()) {
      // Items being destroyed can still hang under the container until the engine removes them.
      // Counting them would mix the old list with the new one.
      if (!t->gameObject()->isDestroying()) out.push_back(t->gameObject());
    }
    return out;
  }
  static bool Interactable(eng::GameObject* item) { return item->GetComponent<eng::Button>()->interactable; }
  // Reports the part's own switch, whatever the state of its parents, and false when the item has
  // no such part.
  static bool Shown(eng::GameObject* item, const char* part) {
    eng::Transform* t = item->transform().Find(part);
    return t && t->gameObject()->activeSelf();
  }
  // What the player sees of each powder item.
  struct Look {
    std::string name;
    bool shown, interactable, glowing, tryButton;
    // Lets two whole lists be compared in one check, including their order.
    bool operator==(const Look&) const = default;
  };
  // Includes hidden items, so a before and after comparison also notices an item that was wrongly
  // shown or hidden. ShownLooks() keeps only what is switched on.
  std::vector<Look> Looks() {
    std::vector<Look> out;
    for (eng::GameObject* item : Items(Screen()->contentPanel)) {
      out.push_back({item->name(), item->activeSelf(), Interactable(item), PowderingUiHandler::IsGlowItem(item),
                     Shown(item, "TryButton")});
    }
    return out;
  }
  std::vector<Look> ShownLooks() {
    std::vector<Look> out;
    for (const Look& look : Looks()) {
      if (look.shown) out.push_back(look);
    }
    return out;
  }
  // From the salon front to the powder panel of a level-3 customer.
  void OpenPowderPanelOnLevelThree(bool glowTwins, std::optional<CustomerRequest> request = std::nullopt) {
    StartAt({3, 0});
    // Set before the level is entered, so the screen is built with the flag already in place.
    AbTest::inst()->glow_normal_progress = glowTwins;
    EnterLevel();
    phases->_OnPhaseFinished();  // past sanding
    Open();
    ASSERT_TRUE(Screen()->nailSelectionPanel->activeSelf());
    // Has to happen before a nail is selected: that opens the powder panel, which places and frees
    // the requested powder.
    if (request) Screen()->request = *request;
    Screen()->SelectNail("Oval");
    ASSERT_TRUE(Screen()->powderSelectionPanel->activeSelf());
  }
  // Plays the video the glow tab asks for to its end.
  void OpenGlowTab() {
    Screen()->glow_btn->Press();
    // Long enough for the video to end and the tab to open.
    rt.RunSeconds(4.5f);
  }
};

TEST_F(PowderingScreenTest, TheFirstCustomerGetsHerNailWithoutAChoice) {
  StartAt({1, 0});
  EnterLevel();
  Open();
  const CustomerRequest request = Progress::Instance().GetNextCustomerRequest();
  EXPECT_FALSE(Screen()->nailSelectionPanel->activeSelf());
  EXPECT_FALSE(Screen()->powderSelectionPanel->activeSelf());
  // The powder exists although neither panel was opened, so the screen made the choice from the
  // request.
  ASSERT_NE(Step()->mainPowder, nullptr);
  EXPECT_EQ(Step()->selectedNailShape, request.nailShape);
  // The shape has to reach the saved progress as well as the powder step, since the filing phase
  // takes its shape from there.
  EXPECT_EQ(Progress::Instance().SelectedNailShape, request.nailShape);
}

TEST_F(PowderingScreenTest, TheSecondLevelOpensThePowdersAndTheThirdTheShapes) {
  for (int level : {2, 3}) {
    StartAt({level, 0});
    EnterLevel();
    for (int i = 0; i < (level == 3 ? 1 : 0); ++i) phases->_OnPhaseFinished();  // past sanding
    Open();
    EXPECT_EQ(Screen()->powderSelectionPanel->activeSelf(), level == 2) << level;
    EXPECT_EQ(Screen()->nailSelectionPanel->activeSelf(), level == 3) << level;
    if (level == 2) break;  // one game per runtime
  }
}

TEST_F(PowderingScreenTest, TheRequestedItemComesFirstAndFreeAndLockedOnesShowTheirDay) {
  StartAt({3, 0});
  EnterLevel();
  phases->_OnPhaseFinished();  // past sanding
  ASSERT_TRUE(InPhase<PowderingState>());
  // A customer who asks for the last powder, still locked this early.
  const auto wanted = static_cast<Powder>(POWDER_COUNT - 1);
  // If this powder were already unlocked, being free below would say nothing about the request.
  ASSERT_EQ(Progress::Instance().GetPowderStatus(wanted), ItemStatus::Locked);
  CustomerRequest request;
  request.powder = wanted;
  request.isPowderInRequest = true;
  // The request is replaced before the panel opens, because the order and the locks of the items
  // are decided while it is being filled.
  Screen()->request = request;
  Screen()->OpenPowderPanel();
  auto items = Items(Screen()->contentPanel);
  // Moving the requested powder to the front must not add a second item for it or drop another.
  ASSERT_EQ(items.size(), static_cast<size_t>(POWDER_COUNT));
  EXPECT_EQ(items[0]->name(), ToString(request.powder));
  EXPECT_TRUE(Interactable(items[0]));
  int locked = 0;
  for (eng::GameObject* item : items) {
    // Free items have no day to show; only the locked ones are checked.
    if (Interactable(item)) continue;
    ++locked;
    auto* label = item->transform().Find("UnlockLabel")->gameObject();
    EXPECT_TRUE(label->activeSelf());
    // The label must hold more than one word, as in "Day 4", so a space has to be found in it.
    EXPECT_NE(label->GetComponent<eng::Text>()->text.find(' '), std::string::npos);
  }
  // Without a locked item, the checks inside the loop would never have run.
  EXPECT_GT(locked, 0);
}

TEST_F(PowderingScreenTest, AVipCustomerMayChooseAnything) {
  // The third value marks the customer as VIP.
  StartAt({5, 0, true});
  EnterLevel();
  Screen()->OpenNailPanel();
  Screen()->OpenPowderPanel();
  // A VIP makes no request, so there is nothing to show in that panel.
  EXPECT_FALSE(Screen()->customerRequestPanel->activeSelf());
  for (eng::GameObject* container : {Screen()->contentPanel, Screen()->nailShapeContentPanel}) {
    for (eng::GameObject* item : Items(container)) EXPECT_TRUE(Interactable(item)) << item->name();
  }
  // The loop above would also pass on empty panels; the counts make sure that each powder and each
  // shape is really offered.
  EXPECT_EQ(Items(Screen()->contentPanel).size(), static_cast<size_t>(POWDER_COUNT));
  EXPECT_EQ(Items(Screen()->nailShapeContentPanel).size(), static_cast<size_t>(NAIL_SHAPE_COUNT));
}

TEST_F(PowderingScreenTest, MatchesWithTheRequestAreScoredAtThePowderChoice) {
  StartAt({4, 0});
  EnterLevel();
  PowderingUiHandler* screen = Screen();
  struct Case {
    bool shapeMatches, powderMatches;
    int stars;
  };
  // Nothing matching gives 0 stars, the shape alone 1, and shape and powder together 2. Both are
  // scored in the one SelectPowder call.
  for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 2}}) {
    screen->request = {NailShape::Coffin, Powder::Lavender, StencilColor::None, true, true};
    // The shape is written straight into the progress, because that is where scoring reads the
    // player's choice.
    Progress::Instance().SelectedNailShape = c.shapeMatches ? NailShape::Coffin : NailShape::Oval;
    // The counter adds up over the level, so each case starts again from 0.
    phases->starRatingCounter = 0;
    screen->SelectPowder(c.powderMatches ? "Lavender" : "Pink", false);
    EXPECT_EQ(phases->starRatingCounter, c.stars);
  }
  screen->SelectPowder("NoSuchPowder", false);  // a name that matches nothing changes nothing
  // Both values are what the last case left behind: 2 stars and Lavender.
  EXPECT_EQ(phases->starRatingCounter, 2);
  EXPECT_EQ(screen->selectedPowder, Powder::Lavender);
}

TEST_F(PowderingScreenTest, TheUnlockDayReadsInTheLanguagesForm) {
  // English and most languages put a space before the day.
  EXPECT_EQ(PowderingUiHandler::UnlockDayLabel("Day", 4), "Day 4");
}

TEST_F(PowderingScreenTest, TheFinishedNailSparklesOncePerPlaceOfItsShape) {
  StartAt({1, 0});
  EnterLevel();
  PowderStepHandler* step = Step();
  for (auto [shape, count] : {std::pair{NailShape::Oval, 4}, std::pair{NailShape::Coffin, 5}, std::pair{NailShape::Edge, 6}}) {
    // The places lit for the previous shape would otherwise still be on and be counted again.
    for (eng::GameObject* g : step->glitter) g->SetActive(false);
    // The effect picks its places by this shape, so it is set before the call.
    step->selectedNailShape = shape;
    step->ShowGlitterEffect();
    // The sparkles don't all come on at once, so they get time to appear before they are counted.
    rt.RunSeconds(1.5f);
    int shown = 0;
    for (eng::GameObject* g : step->glitter) shown += g->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, count) << ToString(shape);
  }
}

// The sparkles burst over the nail as the player sees it in the close view, spread from near the
// cuticle towards the tip, not on the skin beside or below it.
TEST_F(PowderingScreenTest, TheFinishedNailSparklesAlongTheNailOnScreen) {
  StartAt({3, 0});
  EnterLevel();
  phases->_OnPhaseFinished();  // past sanding
  Open();
  PowderStepHandler* step = Step();
  ASSERT_TRUE(step->gameObject()->activeInHierarchy());
  step->closeView->SetActive(true);
  auto* brain = play->mainCamera->GetComponent<eng::CameraBrain>();
  ASSERT_TRUE(rt.RunUntil([&] { return !brain->isBlending(); }, 5.0f));
  rt.Frame(1.0f / 60);
  const eng::Camera& camera = *eng::Camera::main();

  // The worked nail is the one the step's nail frame sits on.
  eng::Transform* root = &step->gameObject()->transform();
  while (root->parent()) root = root->parent();
  eng::MeshRenderer* nail = nullptr;
  float nearest = 1e9f;
  for (eng::MeshRenderer* r : root->gameObject()->GetComponentsInChildren<eng::MeshRenderer>()) {
    if (r->gameObject()->name() != "Nail") continue;
    const float d = glm::length(r->transform().position() - step->nailParent->position());
    if (d < nearest) nearest = d, nail = r;
  }
  ASSERT_NE(nail, nullptr);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& v : nail->mesh->vertices()) {
    const glm::vec3 p = camera.WorldToScreenPoint(nail->transform().TransformPoint(v));
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  const glm::vec2 size = hi - lo;
  ASSERT_GT(size.x, 20.0f) << "the close view shows the nail large";

  step->selectedNailShape = NailShape::Edge;
  step->ShowGlitterEffect();
  rt.RunSeconds(1.5f);
  std::vector<glm::vec2> bursts;
  for (eng::GameObject* g : step->glitter) {
    ASSERT_TRUE(g->activeInHierarchy()) << g->name();
    const glm::vec3 p = camera.WorldToScreenPoint(g->transform().position());
    EXPECT_GT(p.z, 0.0f) << g->name();
    EXPECT_TRUE(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y)
        << g->name() << " bursts at (" << p.x << ", " << p.y << "), the nail covers (" << lo.x << ", " << lo.y
        << ")-(" << hi.x << ", " << hi.y << ")";
    bursts.emplace_back(p);
  }
  // From the first to the last they walk most of the nail's length on screen.
  EXPECT_GT(glm::length(bursts.back() - bursts.front()), 0.5f * std::max(size.x, size.y));
}

}  // namespace

namespace {

// The parameter says whether the glow powders also glow in the normal list; the tab has to behave
// the same either way.
class GlowTabTest : public PowderingScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GlowTabTest, TheGlowTabOffersTheSixGlowPowdersFreeAndLeavingItLocksAgainWhatItUnlocked) {
  OpenPowderPanelOnLevelThree(GetParam());
  PowderingUiHandler* screen = Screen();
  ASSERT_TRUE(screen->buttonContainer->activeInHierarchy());
  // Kept to compare with the list after the tab has been left.
  const std::vector<Look> before = Looks();
  int lockedGlow = 0;
  for (const Look& look : ShownLooks()) {
    // Counts the glow powders the player can't use yet. The tab must unlock just these, and the
    // same number is expected in glowpowderUnlock.
    if (PowderingUiHandler::IsGlowPowder(look.name) && !look.interactable) ++lockedGlow;
  }
  ASSERT_GT(lockedGlow, 0) << "the fixture needs a locked glow powder this early";

  OpenGlowTab();
  ASSERT_TRUE(screen->glowtab);
  const std::vector<Look> glowing = ShownLooks();
  ASSERT_EQ(glowing.size(), std::size(PowderingUiHandler::kGlowPowders));
  for (const Look& look : glowing) {
    EXPECT_TRUE(PowderingUiHandler::IsGlowPowder(look.name)) << look.name;
    // Inside the tab an item is free outright: it can be tapped and carries no try button.
    EXPECT_TRUE(look.interactable && !look.tryButton) << look.name;
  }
  EXPECT_EQ(screen->glowpowderUnlock.size(), static_cast<size_t>(lockedGlow));

  screen->normal_btn->Press();
  EXPECT_FALSE(screen->glowtab);
  // Compares the full list, so order, visibility, locks and glow must all be as they were.
  EXPECT_EQ(Looks(), before);
  // Once the locks are back the record is emptied, so a later visit doesn't start with old
  // entries.
  EXPECT_TRUE(screen->glowpowderUnlock.empty());

  // The video bought the tab for the rest of the level: back in without another one.
  screen->glow_btn->Press();
  // Checked right after the press, with no time for a video to play.
  EXPECT_TRUE(screen->glowtab);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutGlowingTwins, GlowTabTest, ::testing::Bool());

TEST_F(PowderingScreenTest, WithGlowingTwinsTheGlowPowdersAreOfferedGlowingAndMakeAGlowingNail) {
  // The customer asks for a glow powder that is still locked this early.
  OpenPowderPanelOnLevelThree(true, CustomerRequest{NailShape::Oval, Powder::Astral_Pink, StencilColor::None, false, true});
  // Makes sure the item is free below because of the request and not because it was unlocked
  // anyway.
  ASSERT_EQ(Progress::Instance().GetPowderStatus(Powder::Astral_Pink), ItemStatus::Locked);
  const std::vector<Look> shown = ShownLooks();
  EXPECT_EQ(shown.size(), static_cast<size_t>(POWDER_COUNT));  // one item per powder
  // Works both ways: each glow powder must glow and no ordinary one may.
  for (const Look& look : shown) EXPECT_EQ(look.glowing, PowderingUiHandler::IsGlowPowder(look.name)) << look.name;
  EXPECT_EQ(shown.front().name, "Astral_Pink");
  EXPECT_TRUE(shown.front().interactable && shown.front().glowing);

  // The requested glow powder, tapped: the blob, the bead and the tin's powder glow, the tin's body not.
  eng::GameObject* chosen = Items(Screen()->contentPanel).front();
  chosen->GetComponent<eng::Button>()->Press();
  PowderStepHandler* step = Step();
  ASSERT_NE(step->nailMaterial, nullptr);
  // The emission keyword on the nail material is what makes the blob glow.
  EXPECT_TRUE(step->nailMaterial->IsKeywordEnabled("_EMISSION")) << chosen->name();
  EXPECT_EQ(ToString(Progress::Instance().SelectedPowder), chosen->name());
  // The argument true also finds a renderer on an inactive child, so the tin doesn't have to be
  // visible yet.
  auto* tinBody = step->tinSides->GetComponentInChildren<eng::MeshRenderer>(true);
  ASSERT_NE(tinBody, nullptr);
  EXPECT_FALSE(tinBody->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
}

TEST_F(PowderingScreenTest, APowderTakenFromTheGlowTabGlows) {
  OpenPowderPanelOnLevelThree(false);
  OpenGlowTab();
  const std::vector<Look> shown = ShownLooks();
  ASSERT_FALSE(shown.empty());
  // Needs the objects themselves in order to press one. Ordinary powders are still in the
  // container but hidden, so the first active item is a glow powder.
  for (eng::GameObject* item : Items(Screen()->contentPanel)) {
    if (item->activeSelf()) {
      item->GetComponent<eng::Button>()->Press();
      // One choice is enough, and it closes the panel whose items are being walked through.
      break;
    }
  }
  ASSERT_NE(Step()->nailMaterial, nullptr);
  EXPECT_TRUE(Step()->nailMaterial->IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(Screen()->powderSelectionPanel->activeSelf());
}

TEST_F(PowderingScreenTest, AVipCustomerWithGlowingTwinsSeesTheGlowPowdersOnlyGlowing) {
  StartAt({5, 0, true});
  AbTest::inst()->glow_normal_progress = true;
  EnterLevel();
  Screen()->OpenPowderPanel();
  const std::vector<Look> shown = ShownLooks();
  // If a glow powder were listed both plain and glowing, there would be more items than powders.
  EXPECT_EQ(shown.size(), static_cast<size_t>(POWDER_COUNT));
  for (const Look& look : shown) {
    EXPECT_TRUE(look.interactable) << look.name;
    EXPECT_EQ(look.glowing, PowderingUiHandler::IsGlowPowder(look.name)) << look.name;
  }
}

}  // namespace
