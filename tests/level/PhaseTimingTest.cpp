#include <algorithm>
// Each phase polls its step from a first delay on and leaves on a timed exit.
#include "tests/level/LevelFixture.h"

#include <functional>

#include "bot/ScreenReader.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

struct TimingCase {
  const char* name;
  int level;
  int finishedBefore;  // phases finished to reach this one
  float firstPoll;
  float exit;          // seconds from the poll that sees the flag to the next phase
  // The state is a template argument and cannot be stored in a row, so each row brings its own
  // check.
  std::function<bool(const LevelTest&)> inPhase;
};

class PhaseTimingTest : public LevelTest, public ::testing::WithParamInterface<TimingCase> {
 protected:
  void ReachPhase() {
    StartAt({GetParam().level, 0});
    EnterLevel();
    for (int i = 0; i < GetParam().finishedBefore; ++i) phases->_OnPhaseFinished();
    ASSERT_TRUE(GetParam().inPhase(*this));
  }
  // Game seconds until the phase machine leaves this phase (or the phases end).
  double SecondsUntilLeft() {
    // Any change of the pointer counts as leaving, including the change to null after the last
    // phase.
    State* here = phases->currentPhaseState();
    const double start = rt.time().time;
    EXPECT_TRUE(rt.RunUntil([&] { return phases->currentPhaseState() != here; }, 20.0f));
    return rt.time().time - start;
  }
};

TEST_P(PhaseTimingTest, AFlagRaisedAtOnceIsTakenAtTheFirstPoll) {
  ReachPhase();
  FinishCurrentStep();
  // Sanding, for example, is left after 2 + 3 = 5 seconds and powdering after 3 + 4 = 7.
  EXPECT_NEAR(SecondsUntilLeft(), GetParam().firstPoll + GetParam().exit, 0.05);
}

TEST_P(PhaseTimingTest, AFlagRaisedLaterIsTakenWithinOnePollPeriod) {
  ReachPhase();
  // The odd 0.03 puts the flag between two polls. With polls 0.1 seconds apart the next comes 0.07
  // later, so sanding is left after about 3.07 seconds, within the 2.98 to 3.15 allowed.
  rt.RunSeconds(GetParam().firstPoll + 1.03f);
  FinishCurrentStep();
  const double taken = SecondsUntilLeft();
  EXPECT_GE(taken, GetParam().exit - 0.02);
  EXPECT_LE(taken, GetParam().exit + 0.1 + 0.05);
}

TEST_P(PhaseTimingTest, WithoutTheFlagThePhaseStays) {
  ReachPhase();
  // Far longer than the 7 seconds of the slowest phase, so a phase that left without its flag
  // would show.
  rt.RunSeconds(30.0f);
  EXPECT_TRUE(GetParam().inPhase(*this));
}

// Level 3 has all four phases, so finishing 0 to 3 of them reaches each in turn.
INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseTimingTest,
    ::testing::Values(
        TimingCase{"Sanding", 3, 0, 2.0f, 3.0f, [](const LevelTest& t) { return t.InPhase<SandingState>(); }},
        TimingCase{"Powdering", 3, 1, 3.0f, 4.0f, [](const LevelTest& t) { return t.InPhase<PowderingState>(); }},
        TimingCase{"Filing", 3, 2, 2.0f, 2.0f, [](const LevelTest& t) { return t.InPhase<FillingState>(); }},
        TimingCase{"Decoration", 3, 3, 2.0f, 2.0f, [](const LevelTest& t) { return t.InPhase<PolishingState>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, PowderingBelowTheCompletionAmountNeverEnds) {
  StartAt({1, 0});
  EnterLevel();
  PowderingState* powdering = Phase<PowderingState>();
  // Below the bar's completion and below the point where the blob finishes itself.
  const float shaped = std::min(powdering->completionAmount, 0.9f) - 0.05f;
  // With a completion amount of 0.8, for example, the blob is shaped to 0.75; with 0.95 the cap of
  // 0.9 applies and gives 0.85.
  ShapeBlob(shaped);
  rt.RunSeconds(20.0f);
  EXPECT_TRUE(InPhase<PowderingState>());
  EXPECT_NEAR(powdering->progress->fillAmount, shaped, 1e-4);
}

TEST_F(LevelTest, ShapingReportedBeforeTheBlobIsReadyIsNotShown) {
  StartAt({1, 0});
  EnterLevel();
  PowderingState* powdering = Phase<PowderingState>();
  auto* handler = powdering->powderingStep->GetComponent<PowderStepHandler>();
  // The first customer's blob is made as she asks, then carried over on the brush.
  ASSERT_TRUE(rt.RunUntil([&] { return handler->mainPowder != nullptr; }, 5.0f));
  ManipulateNailBlob* blob = handler->mainPowder;
  blob->ShapeEvenlyTo(0.6f);
  ASSERT_FALSE(blob->IS_READY_FOR_POWDER);
  // Time enough for the bar to update, so a value that is still 0 means the shaping is being held
  // back.
  rt.RunSeconds(0.5f);
  EXPECT_EQ(powdering->progress->fillAmount, 0.0f);
  // Laid on the nail: the bar shows it.
  ASSERT_TRUE(rt.RunUntil([&] { return blob->IS_READY_FOR_POWDER; }, 10.0f));
  rt.RunSeconds(0.2f);
  // The amount reported early is kept and appears once the blob is ready.
  EXPECT_NEAR(powdering->progress->fillAmount, 0.6f, 1e-4);
}

TEST_F(LevelTest, SandingExitTidiesTheStep) {
  StartAt({3, 0});
  EnterLevel();
  SandingState* sanding = Phase<SandingState>();
  SandingHandler* handler = sanding->sandingHandler;
  ASSERT_TRUE(handler->sandNail && handler->sandNail->activeInHierarchy());
  handler->SANDING_DONE = true;
  rt.RunSeconds(SandingState::kFirstPoll + 0.05f);
  // The flag is lowered again at the poll; left up, it would end the next sanding at once.
  EXPECT_FALSE(handler->SANDING_DONE);
  EXPECT_EQ(handler->sandNail, nullptr);
  eng::Transform* messages = sanding->sandingUiPanel->transform().Find("EndMessages");
  int shown = 0;
  for (int i = 0; i < messages->childCount(); ++i) shown += messages->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  rt.RunSeconds(1.0f);
  EXPECT_TRUE(handler->particleEffect->activeInHierarchy());
  EXPECT_TRUE(handler->moveMachineOut);
  // The times add up to 5.05 seconds, just past the 2 of the first poll and the 3 of the exit.
  rt.RunSeconds(2.0f);
  EXPECT_TRUE(InPhase<PowderingState>());
  EXPECT_FALSE(sanding->sandingStep->activeSelf());
  EXPECT_FALSE(sanding->sandingUiPanel->activeSelf());
  EXPECT_FALSE(handler->particleEffect->activeSelf());
}

TEST_F(LevelTest, DecorationStepStaysTwoSecondsIntoTheRewards) {
  StartAt({1, 0});
  EnterLevel();
  for (int i = 0; i < 2; ++i) phases->_OnPhaseFinished();
  PolishingState* polishing = Phase<PolishingState>();
  StencilStepHandler* handler = polishing->_stencilStepHandler;
  phases->_OnPhaseFinished();
  EXPECT_TRUE(rt.memoryLog().Contains("--accessory destroyed")) << "the design goes onto the whole hand";
  EXPECT_FALSE(polishing->stencilUiPanel->activeSelf());
  EXPECT_TRUE(polishing->stencilStep->activeSelf());
  rt.RunSeconds(PolishingState::kStepLingers + 0.05f);
  EXPECT_FALSE(polishing->stencilStep->activeSelf());
  EXPECT_TRUE(rt.memoryLog().Contains("OnFinishedStencilStep"));
}

// From the salon front into a level, the fade lifts only over the customer's hand: no frame shows
// the work table without it.
class LevelStartFadeTest : public LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  // How much of the scene shows through the fade, 0 when it covers everything.
  float SeenThrough() const {
    if (!play->fadeIn->activeInHierarchy()) return 1.0f;
    return 1.0f - play->fadeIn->GetComponent<eng::CanvasGroup>()->alpha;
  }
  // A customer's hand the camera shows: a fingernail of hers on screen.
  bool HandOnScreen() {
    for (eng::GameObject* root : rt.scenes().active()->roots()) {
      for (eng::MeshRenderer* r : root->GetComponentsInChildren<eng::MeshRenderer>()) {
        if (r->gameObject()->name() != "Nail" || !r->IsVisible()) continue;
        if (bot::ProjectToScreen(rt, r->worldBounds().center)) return true;
      }
    }
    return false;
  }
};

TEST_P(LevelStartFadeTest, TheWorkTableNeverShowsWithoutTheHand) {
  StartAt({GetParam(), 0});
  flow->_SwitchState(GameState::Play);
  int framesSeen = 0;
  for (int frame = 0; frame < 120; ++frame) {
    rt.Frame(1.0f / 60);
    if (SeenThrough() < 0.02f) continue;
    ++framesSeen;
    EXPECT_TRUE(HandOnScreen()) << "frame " << frame << " shows " << SeenThrough() * 100 << " % of the scene with no hand";
  }
  EXPECT_GT(framesSeen, 30) << "the level shows within two seconds";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartFadeTest, ::testing::Values(1, 3));

}  // namespace
