// Which phases a level plays, the dots that show them, and the end of the phases.
#include "tests/level/LevelFixture.h"

#include "engine/core/Log.h"
#include "progress/ProgressUtils.h"

namespace {

// A point in the progress with the number of phases the level must have and whether sanding comes
// first; without sanding it opens with powdering.
struct PhaseCountCase {
  const char* name;
  Progression at;
  int phases;
  bool startsWithSanding;
};

class PhaseCountTest : public LevelTest, public ::testing::WithParamInterface<PhaseCountCase> {};

TEST_P(PhaseCountTest, PhasesAndDotsFollowTheLevel) {
  const PhaseCountCase& c = GetParam();
  StartAt(c.at);
  EnterLevel();
  EXPECT_EQ(phases->totalPhaseCount(), c.phases);
  EXPECT_EQ(LiveDots(), c.phases);
  EXPECT_EQ(InPhase<SandingState>(), c.startsWithSanding);
  EXPECT_EQ(InPhase<PowderingState>(), !c.startsWithSanding);
  // The first dot carries the current mark, no dot is done yet.
  EXPECT_TRUE(Mark(0, 0));
  // Child 0 of a dot is the current mark and child 1 the done mark.
  for (int i = 0; i < c.phases; ++i) EXPECT_FALSE(Mark(i, 1));
  for (int i = 1; i < c.phases; ++i) EXPECT_FALSE(Mark(i, 0));
}

// Sanding is left out in levels 1 and 2 of the first cycle and in both kinds of special level.
// Level 1 of the second cycle has it, so the multiplier counts as well as the level number.
INSTANTIATE_TEST_SUITE_P(
    Levels, PhaseCountTest,
    ::testing::Values(PhaseCountCase{"FirstLevel", {1, 0}, 3, false}, PhaseCountCase{"SecondLevel", {2, 0}, 3, false},
                      PhaseCountCase{"ThirdLevel", {3, 0}, 4, true}, PhaseCountCase{"Level40", {40, 0}, 4, true},
                      PhaseCountCase{"FirstLevelOfSecondCycle", {1, 1}, 4, true},
                      PhaseCountCase{"VipLevel", {7, 0, true}, 3, false},
                      PhaseCountCase{"LayeredNailLevel", {9, 0, true, true}, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, NewPlayerStartsTheLevelWithoutTheHub) {
  StartAt({1, 0});
  EXPECT_TRUE(InLevel());
  // The first phase waits for the table to be set.
  rt.RunSeconds(GameplayState::kStartDelay - 0.1f);
  // This is 0.1 seconds before the delay ends; the next run passes it by 0.1 seconds.
  EXPECT_EQ(phases->currentPhaseState(), nullptr);
  EXPECT_FALSE(play->gamePlayScene->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(InPhase<PowderingState>());
  EXPECT_TRUE(play->gamePlayScene->activeInHierarchy());
  EXPECT_TRUE(phases->mainHand->activeInHierarchy());
}

TEST_F(LevelTest, AWholeLevelRunsFromTheHubThroughEveryPhaseAndBack) {
  StartAt({3, 0});
  ASSERT_FALSE(InLevel());
  // Cleared so that the switches counted below are those made since the level was entered.
  rt.memoryLog().Clear();
  EnterLevel();
  const char* order[] = {"Sanding", "Powdering", "Filling", "Polishing"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(rt.RunUntil([&] { return rt.memoryLog().Contains(std::string("stateId = ") + order[i]); }, 1.0f)) << order[i];
    // Dots before the current one are done, the current one is marked.
    for (int d = 0; d < i; ++d) EXPECT_TRUE(Mark(d, 1)) << order[i] << " dot " << d;
    EXPECT_TRUE(Mark(i, 0));
    FinishCurrentStep();
    // Each phase change adds to the logged switches, so the bar rises by one per round: more than
    // 3 for sanding, more than 6 for decoration. Ten seconds leave room for the poll and the timed
    // exit.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.memoryLog().Count("ZP_DEBUG:: State: SwitchState") > 3 + i; }, 10.0f));
  }
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // Reward screens wait for the player, so they are passed on as they appear until the play
        // state is left.
        PassRewardScreen();
        return !InLevel();
      },
      10.0f));
  EXPECT_TRUE(rt.memoryLog().Contains("Game Finished"));
  EXPECT_TRUE(rt.memoryLog().Contains("stateId = RewardPhases"));
  // Level 3 closes the first day: the salon opens.
  const bool newDay = ProgressUtils::GetMilestoneFromLevel(4) > ProgressUtils::GetMilestoneFromLevel(3);
  EXPECT_TRUE(rt.memoryLog().Contains(newDay ? "stateId = Salon" : "stateId = Hub"));
  EXPECT_EQ(Progress::Instance().CurrentLevel(), 4);
  EXPECT_FALSE(play->gamePlayScene->activeSelf());
  EXPECT_FALSE(phases->mGameplayUi->activeSelf());
  EXPECT_EQ(phases->currentPhaseState(), nullptr);
}

TEST_F(LevelTest, APhaseReportedAfterTheLastOneRaisesNothing) {
  StartAt({4, 0});
  int completions = 0;
  phases->OnAllPhasesComplete.Add([&] { ++completions; });
  PlayWholeLevel();
  ASSERT_EQ(completions, 1);
  const int level = Progress::Instance().CurrentLevel();
  // A report that comes late must not raise the completion again, or the level would be counted
  // twice.
  phases->_OnPhaseFinished();
  rt.RunFrames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Progress::Instance().CurrentLevel(), level);
  EXPECT_EQ(phases->currentPhaseState(), nullptr);
  EXPECT_FALSE(InLevel());
}

TEST_F(LevelTest, PaintAndMarbleStepEventsEndTheDecorationPhase) {
  StartAt({1, 0});
  EnterLevel();
  // Level 1 has no sanding, so two finished phases lead to decoration.
  for (int i = 0; i < 2; ++i) phases->_OnPhaseFinished();
  ASSERT_TRUE(InPhase<PolishingState>());
  MarblePaintingController::MarblePaintingStepFinished.Invoke();
  // No frame runs after the event, so the phase must end within the call itself and not at a later
  // poll.
  EXPECT_EQ(phases->currentPhaseState(), nullptr);
  EXPECT_TRUE(rt.memoryLog().Contains("Game Finished"));
}

}  // namespace
