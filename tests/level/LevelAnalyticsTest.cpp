// The analytics of a level as the sink receives them, and leaving a level with the back key.
#include "tests/level/LevelFixture.h"

#include "bot/ScreenReader.h"
#include "framework/PopupManager.h"
#include "progress/ProgressUtils.h"

namespace {

TEST_F(LevelTest, ARegularLevelBracketsItsToolsWithMissionEvents) {
  StartAt({3, 0});
  const int day = ProgressUtils::GetMilestoneFromLevel(3);
  PlayWholeLevel();

  auto starts = sink->OfType("mission_started");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].missionId, 3);
  // The whole parameter set is compared, so an extra parameter fails as well as a missing one. The
  // completed event has to repeat the set of the started event unchanged.
  EventParams expected{{"missionName", "3"}, {"missionStartedType", "new"}, {"day_level", day},
                       {"tools", "sanding;powder;filing;decorations"}};
  EXPECT_EQ(starts[0].params, expected);
  auto ends = sink->OfType("mission_completed");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].params, expected);

  // Started and completed, each phase at its place in the level, counting mini levels on.
  struct Tool {
    const char* name;
    int position;
  };
  // Level 3 has four phases, but the decoration phase adds no record to either list here, so three
  // tools are expected.
  const Tool tools[] = {{"sanding", 1}, {"powder", 2}, {"filing", 3}};
  auto started = sink->Named("toolMiniLevelStarted");
  auto completed = sink->Named("toolMiniLevelCompleted");
  ASSERT_EQ(started.size(), 3u);
  ASSERT_EQ(completed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    for (const AnalyticsRecord* r : {&started[i], &completed[i]}) {
      EXPECT_EQ(Param(*r, "toolUsed"), tools[i].name);
      EXPECT_EQ(Param(*r, "missionType"), "regular");
      // The id is a running count kept in Progress and the position is the place within the level.
      // In this first level both give 1, 2 and 3, and the count stands at 3 afterwards.
      EXPECT_EQ(Param(*r, "miniLevelID"), std::to_string(i + 1));
      EXPECT_EQ(Param(*r, "miniLevelPosition"), std::to_string(tools[i].position));
      // The mission bracket carries the level while it is open.
      EXPECT_FALSE(r->params.Contains("missionID"));
    }
  }
  EXPECT_EQ(Progress::Instance().CurrentMiniLevel(), 3);
}

TEST_F(LevelTest, TheFirstLevelsOfALaterCycleReportTheirToolsByTheCyclesOwnNumber) {
  // Level 2 with multiplier 1 is one full cycle of 105 levels further on, so the mission id is 105
  // + 2 = 107.
  StartAt({2, 1});
  PlayWholeLevel();
  auto starts = sink->OfType("mission_started");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].missionId, 107);
  EXPECT_EQ(Param(starts[0], "missionName"), "107");
  // The tools text goes by the level number inside the cycle. Level 2 has no sanding in the first
  // cycle, so it is left out here too, although the level plays all four phases.
  EXPECT_EQ(Param(starts[0], "tools"), "powder;filing;decorations");
  EXPECT_EQ(sink->Named("toolMiniLevelStarted").size(), 3u);  // sanding is played all the same
}

// One kind of special level with the events it sends. The first name in each list must be the
// event that carries the id and the last mission; the names after it are checked for order and
// presence, not for parameters.
struct SpecialCase {
  const char* name;
  bool layered;
  std::vector<std::string> startEvents;
  std::vector<std::string> endEvents;
  const char* idKey;
  const char* missionType;
};

class SpecialLevelAnalyticsTest : public LevelTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialLevelAnalyticsTest, SpecialLevelsSendTheirOwnEvents) {
  const SpecialCase& c = GetParam();
  StartAt({9, 0, true, c.layered});
  // The two counters get different values so that the id shows which one was read: 4 for a VIP, 2
  // for layered nails.
  Progress::Instance().SetCurrentVipLevel(4);
  Progress::Instance().SetCurrentLayeredNailLevel(2);
  const std::string id = c.layered ? "2" : "4";
  PlayWholeLevel();
  EXPECT_TRUE(sink->OfType("mission_started").empty());
  EXPECT_TRUE(sink->OfType("mission_completed").empty());
  std::vector<std::string> named;
  // rfind with position 0 can match at the very start alone, so a result of 0 means the name has
  // that prefix. Tool events are dropped here because they are checked separately below.
  for (const auto& r : sink->OfType("custom")) {
    // The salon front's offer of the special customer ("rvImpression") comes before the level.
    if (r.name.rfind("toolMiniLevel", 0) != 0 && r.name != "rvImpression") named.push_back(r.name);
  }
  // Start events followed by end events give the exact order, so any other custom event in between
  // fails the comparison.
  std::vector<std::string> expected = c.startEvents;
  expected.insert(expected.end(), c.endEvents.begin(), c.endEvents.end());
  EXPECT_EQ(named, expected);
  for (const std::string& name : {c.startEvents[0], c.endEvents[0]}) {
    auto events = sink->Named(name);
    ASSERT_EQ(events.size(), 1u) << name;
    // The level counter stands at 9 while the special customer is served, so the last regular
    // mission is 9 - 1 = 8.
    EXPECT_EQ(events[0].params, (EventParams{{c.idKey, id}, {"lastMissionID", "8"}})) << name;
  }
  // No regular mission is open in a special level, so the tool events have to name the special
  // level themselves. In a regular level the same parameter must be absent.
  for (const auto& r : sink->Named("toolMiniLevelStarted")) {
    EXPECT_EQ(Param(r, "missionType"), c.missionType);
    EXPECT_EQ(Param(r, "missionID"), id);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialLevelAnalyticsTest,
    ::testing::Values(SpecialCase{"Vip", false, {"vipLevelStarted"}, {"vipLevelCompleted"}, "vipLevelID", "vip"},
                      SpecialCase{"LayeredNails",
                                  true,
                                  {"masterClassStarted", "optionalLevelStarted"},
                                  {"masterClassCompleted", "optionalLevelCompleted"},
                                  "masterClassLevelID",
                                  "masterClass"}),
    [](const auto& info) { return std::string(info.param.name); });

// The polishing selection that is stored in Progress and the tool name the finished phase must
// report for it.
struct DecorationToolCase {
  int selected;
  const char* tool;  // null: no completion event
};

class DecorationCompletionTest : public LevelTest, public ::testing::WithParamInterface<DecorationToolCase> {};

// Level 2: the first level always takes the jewel, which decides the tool by itself.
TEST_P(DecorationCompletionTest, TheDecorationPhaseReportsTheChosenTool) {
  StartAt({2, 0});
  Progress::Instance().SetSelectedLevelInPolishing(GetParam().selected);
  EnterLevel();
  // Level 2 plays powdering, filing and decoration. Reporting each one finished directly skips the
  // polls and timed exits, and the third call ends the decoration phase.
  for (int i = 0; i < 3; ++i) phases->_OnPhaseFinished();
  std::vector<std::string> tools;
  for (const auto& r : sink->Named("toolMiniLevelCompleted")) tools.push_back(Param(r, "toolUsed"));
  std::vector<std::string> expected{"powder", "filing"};
  // Selections 0 and 7 have no tool, so the list must stop after filing instead of ending with an
  // empty or wrong name.
  if (GetParam().tool) expected.push_back(GetParam().tool);
  EXPECT_EQ(tools, expected);
  if (GetParam().tool) {
    // Without sanding the level has three phases, which makes decoration the third.
    EXPECT_EQ(Param(sink->Named("toolMiniLevelCompleted").back(), "miniLevelPosition"), "3");
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, DecorationCompletionTest,
                         ::testing::Values(DecorationToolCase{1, "stencilpaint"}, DecorationToolCase{2, "accessory"},
                                           DecorationToolCase{3, "marblePaint"}, DecorationToolCase{4, "freePainting"},
                                           DecorationToolCase{0, nullptr}, DecorationToolCase{7, nullptr}));

TEST_F(LevelTest, TheBackKeyAsksFirstAndNoKeepsPlaying) {
  StartAt({1, 0});
  EnterLevel();
  rt.input().synthetic().KeyTap(eng::Key::Escape);
  // The key tap is handled by the frames that follow it, so the popup can be looked for only after
  // some have run.
  rt.RunFrames(3);
  ASSERT_EQ(PopupManager::Instance()->OpenCount(), 1);
  auto no = bot::ButtonTouchPoint(rt, "NoButton");
  ASSERT_TRUE(no.has_value());
  rt.input().synthetic().Tap(*no);
  rt.RunFrames(3);
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
  EXPECT_FALSE(rt.quitRequested());
  EXPECT_TRUE(InPhase<PowderingState>());
}

// Leaving runs the exit of the current phase, so its tool is reported and its step hidden, but the
// mission does not count as completed.
TEST_F(LevelTest, AbandoningDuringPowderingClosesTheGameAndStillReportsThePhase) {
  StartAt({3, 0});
  EnterLevel();
  phases->_OnPhaseFinished();
  ASSERT_TRUE(InPhase<PowderingState>());
  // Chances offered before this point are dropped, so the single one expected below must come from
  // leaving.
  sdk->adChances.clear();
  rt.input().synthetic().KeyTap(eng::Key::Escape);
  rt.RunFrames(3);
  auto yes = bot::ButtonTouchPoint(rt, "YesButton");
  ASSERT_TRUE(yes.has_value());
  rt.input().synthetic().Tap(*yes);
  rt.RunFrames(3);
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(phases->currentPhaseState(), nullptr);
  ASSERT_EQ(sdk->adChances.size(), 1u);
  EXPECT_EQ(sdk->adChances[0].first, "game_win");
  // The number passed with the placement is the day of level 3, not the level itself.
  EXPECT_EQ(sdk->adChances[0].second, ProgressUtils::GetMilestoneFromLevel(3));
  auto completed = sink->Named("toolMiniLevelCompleted");
  // The first record is sanding, finished by the direct call above; the second is powdering, cut
  // short by the player.
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(Param(completed[1], "toolUsed"), "powder");
  EXPECT_FALSE(Phase<PowderingState>()->powderingStep->activeSelf());
  // Nothing of the level is kept.
  EXPECT_EQ(Progress::Instance().CurrentLevel(), 3);
  EXPECT_TRUE(sink->OfType("mission_completed").empty());
}

}  // namespace
