// The powdering screen on the real scene: which panel opens on which level, the requested item
// first and free, VIP levels with everything free, scoring of the matches, and the glitter.
#include <gtest/gtest.h>

#include <string>

#include "../level/LevelFixture.h"
#include "content/GameContent.h"
#include "services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "preparation/PowderingUiHandler.h"
#include "progress/Config.h"

namespace {

class PowderingScreenTest : public LevelTest {
 protected:
  PowderStepHandler* Step() { return Phase<PowderingState>()->powderingStep->GetComponent<PowderStepHandler>(); }
  PowderingUiHandler* Screen() { return Phase<PowderingState>()->powderingUiPanel->GetComponent<PowderingUiHandler>(); }
  // Waits for the opening animation to hand over to the screen.
  void Open() { rt.RunSeconds(1.5f); }
  std::vector<eng::GameObject*> Items(eng::GameObject* container) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* t : container->transform().children()) {
      if (!t->gameObject()->isDestroying()) out.push_back(t->gameObject());
    }
    return out;
  }
  static bool Interactable(eng::GameObject* item) { return item->GetComponent<eng::Button>()->interactable; }
};

TEST_F(PowderingScreenTest, TheFirstCustomerGetsHerNailWithoutAChoice) {
  StartAt({1, 0});
  EnterLevel();
  Open();
  const CustomerRequest request = Progress::Instance().GetNextCustomerRequest();
  EXPECT_FALSE(Screen()->nailSelectionPanel->activeSelf());
  EXPECT_FALSE(Screen()->powderSelectionPanel->activeSelf());
  ASSERT_NE(Step()->mainPowder, nullptr);
  EXPECT_EQ(Step()->selectedNailShape, request.nailShape);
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
  ASSERT_EQ(Progress::Instance().GetPowderStatus(wanted), ItemStatus::Locked);
  CustomerRequest request;
  request.powder = wanted;
  request.isPowderInRequest = true;
  Screen()->request = request;
  Screen()->OpenPowderPanel();
  auto items = Items(Screen()->contentPanel);
  ASSERT_EQ(items.size(), static_cast<size_t>(POWDER_COUNT));
  EXPECT_EQ(items[0]->name(), ToString(request.powder));
  EXPECT_TRUE(Interactable(items[0]));
  int locked = 0;
  for (eng::GameObject* item : items) {
    if (Interactable(item)) continue;
    ++locked;
    auto* label = item->transform().Find("UnlockLabel")->gameObject();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_NE(label->GetComponent<eng::Text>()->text.find(' '), std::string::npos);
  }
  EXPECT_GT(locked, 0);
}

TEST_F(PowderingScreenTest, AVipCustomerMayChooseAnything) {
  StartAt({5, 0, true});
  EnterLevel();
  Screen()->OpenNailPanel();
  Screen()->OpenPowderPanel();
  EXPECT_FALSE(Screen()->customerRequestPanel->activeSelf());
  for (eng::GameObject* container : {Screen()->contentPanel, Screen()->nailShapeContentPanel}) {
    for (eng::GameObject* item : Items(container)) EXPECT_TRUE(Interactable(item)) << item->name();
  }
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
  for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 2}}) {
    screen->request = {NailShape::Coffin, Powder::Lavender, StencilColor::None, true, true};
    Progress::Instance().SelectedNailShape = c.shapeMatches ? NailShape::Coffin : NailShape::Oval;
    phases->starRatingCounter = 0;
    screen->SelectPowder(c.powderMatches ? "Lavender" : "Pink", false);
    EXPECT_EQ(phases->starRatingCounter, c.stars);
  }
  screen->SelectPowder("NoSuchPowder", false);  // a name that matches nothing changes nothing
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
    for (eng::GameObject* g : step->glitter) g->SetActive(false);
    step->selectedNailShape = shape;
    step->ShowGlitterEffect();
    rt.RunSeconds(1.5f);
    int shown = 0;
    for (eng::GameObject* g : step->glitter) shown += g->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, count) << ToString(shape);
  }
}

}  // namespace
