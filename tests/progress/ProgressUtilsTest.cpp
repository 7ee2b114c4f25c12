// Level, milestone and unlock arithmetic, and the debug lines it writes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "ProgressTestSupport.h"

using progress_test::MakeRuntime;

namespace {

// One input and its expected result; the milestone, first-level, per-milestone and last-unlock
// tables all share it.
struct LevelCase {
  int in;
  int out;
};

// GoogleTest builds a new fixture for every TEST_F, so each test starts with its own runtime,
// empty preferences and its own log.
class ProgressUtilsTest : public ::testing::Test {
 protected:
  // The utilities take no runtime argument and log to the current run, so this must exist before a
  // test body calls them.
  std::unique_ptr<eng::Runtime> runtime = MakeRuntime();
  // Keeps only the message texts, in the order written, and drops their severity, so tests can
  // compare the whole log and catch extra lines too.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& e : runtime->memoryLog().Entries()) lines.push_back(e.message);
    return lines;
  }
};

}  // namespace

// Milestones hold 3, 3 and 4 levels, then 5 each. Level 105 is therefore 10 levels in the first
// three plus 19 full fives, which makes milestone 22, and 106 opens 23. Level 0 counts as
// milestone 1.
TEST_F(ProgressUtilsTest, MilestoneOfLevel) {
  const LevelCase cases[] = {{1, 1},  {3, 1},  {4, 2},  {6, 2},   {7, 3},    {10, 3},
                             {11, 4}, {15, 4}, {16, 5}, {20, 5},  {21, 6},   {25, 6},
                             {26, 7}, {105, 22}, {106, 23}, {210, 43}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(ProgressUtils::GetMilestoneFromLevel(c.in), c.out) << "level " << c.in;
}

// From milestone 4 on the first level is 11 + 5 * (m - 4), so milestone 22 starts at 11 + 90 =
// 101. Zero and negative milestones answer level 1.
TEST_F(ProgressUtilsTest, FirstLevelOfMilestone) {
  const LevelCase cases[] = {{1, 1}, {2, 4}, {3, 7}, {4, 11}, {5, 16}, {6, 21}, {7, 26}, {22, 101}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) EXPECT_EQ(ProgressUtils::GetFirstLevelOfMilestone(c.in), c.out) << "milestone " << c.in;
}

// The two directions agree, and a milestone ends exactly where the next one begins.
TEST_F(ProgressUtilsTest, MilestonesAndFirstLevelsAgree) {
  for (int m = 1; m <= 80; ++m) {
    EXPECT_EQ(ProgressUtils::GetMilestoneFromLevel(ProgressUtils::GetFirstLevelOfMilestone(m)), m);
  }
  for (int level = 1; level <= 400; ++level) {
    // A level is the last of its milestone when the next level maps to another one: 3 gives
    // milestone 1 and 4 gives 2, so 3 is a last level.
    const bool changesAfter =
        ProgressUtils::GetMilestoneFromLevel(level + 1) != ProgressUtils::GetMilestoneFromLevel(level);
    EXPECT_EQ(ProgressUtils::IsLastLevelInMilestone(level), changesAfter) << "level " << level;
  }
  EXPECT_TRUE(ProgressUtils::IsLastLevelInMilestone(3));
  EXPECT_FALSE(ProgressUtils::IsLastLevelInMilestone(4));
  EXPECT_TRUE(ProgressUtils::IsLastLevelInMilestone(15));
}

// The argument is a zero-based index, not a milestone number: index 2 is milestone 3 with its 4
// levels. Indexes past the listed sizes keep answering 5.
TEST_F(ProgressUtilsTest, LevelsPerMilestone) {
  const LevelCase cases[] = {{0, 3}, {1, 3}, {2, 4}, {3, 5}, {4, 5}, {30, 5}};
  for (const auto& c : cases) EXPECT_EQ(ProgressUtils::GetLevelsPerMilestones(c.in), c.out) << c.in;
  // Has to run before the call with -1, which writes the very kind of error line this check rules
  // out.
  EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "ProgressUtils"));
  EXPECT_EQ(ProgressUtils::GetLevelsPerMilestones(-1), 3);
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "no milestone at index -1"));
}

// The lookup is for the level after the one passed in: 2 finds the Stiletto of level 3, and 90
// finds the entry of level 91. With a multiplier of 1 the same level 2 yields an empty item.
TEST_F(ProgressUtilsTest, ItemToUnlockOnNextLevel) {
  struct Case {
    int level, multiplier;
    Item expected;
  };
  const Case cases[] = {
      {2, 0, Item(NailShape::Stiletto)}, {3, 0, Item()},  {2, 1, Item()},
      {0, 0, Item(NailShape::Oval)},  // first entry of level 1
      {90, 0, Item(Powder::Beach_Vibe)}, {91, 0, Item()}, {4, 0, Item(Powder::Lavender)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressUtils::GetItemToUnlockOnLevel(c.level, c.multiplier), c.expected)
        << c.level << "/" << c.multiplier;
  }
}

// Tools follow the same shift by one level, so 5 answers what level 6 unlocks, and a multiplier
// above zero again gives an empty tool.
TEST_F(ProgressUtilsTest, ToolToUnlockOnNextLevel) {
  struct Case {
    int level, multiplier;
    Tool expected;
  };
  const Case cases[] = {
      {5, 0, Tool(Sticker::StickerD)}, {6, 0, Tool()}, {0, 0, Tool(Filing::FilingA)},
      {9, 0, Tool(Filing::FilingD)},   {13, 0, Tool(Machine::MachineD)}, {61, 0, Tool(Sticker::StickerI)},
      {5, 1, Tool()},                  {62, 0, Tool()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressUtils::GetToolsToUnlockOnLevel(c.level, c.multiplier), c.expected)
        << c.level << "/" << c.multiplier;
  }
}

// Here the level is not shifted: the answer is the highest unlock level at or below the input, so
// 42 falls back to 35 and 91 answers itself. Level 0 is lifted to 1.
TEST_F(ProgressUtilsTest, LevelOfLastItemUnlock) {
  const LevelCase cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {7, 7}, {8, 7}, {42, 35},
                             {90, 83}, {91, 91}, {95, 91}, {500, 91}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(ProgressUtils::GetLevelOfLastItemUnlock(c.in), c.out) << "level " << c.in;
}

// The search looks strictly past the given level, so 3 skips its own unlock and finds level 5.
// When nothing is left, or the multiplier is above zero, the item is empty and the level stays at
// 91.
TEST_F(ProgressUtilsTest, NextItemToUnlockAndItsLogLine) {
  struct Case {
    int level, multiplier;
    Item item;
    int unlockLevel;
    const char* line;
  };
  const Case cases[] = {
      {1, 0, Item(NailShape::Stiletto), 3, "---> levels are done"},
      {0, 0, Item(NailShape::Oval), 1, "---> levels are done"},
      {3, 0, Item(Powder::Lavender), 5, "---> levels are done"},
      {90, 0, Item(Powder::Beach_Vibe), 91, "---> levels are done"},
      {91, 0, Item(), 91, "---> levels are over"},
      {5, 1, Item(), 91, "---> levels are over"},
  };
  for (const auto& c : cases) {
    // The log collects across cases, so it is emptied first; the comparison below then proves that
    // one call writes exactly one line.
    runtime->memoryLog().Clear();
    const auto [item, level] = ProgressUtils::GetNextItemToUnlock(c.level, c.multiplier);
    EXPECT_EQ(item, c.item) << c.level << "/" << c.multiplier;
    EXPECT_EQ(level, c.unlockLevel) << c.level << "/" << c.multiplier;
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.level << "/" << c.multiplier;
  }
}

TEST_F(ProgressUtilsTest, MilestoneLogsTheLevelMultiplier) {
  Progress::Instance().SetLevelMultiplier(2);
  // Drops whatever the setter may have logged, leaving only the line of the milestone call.
  runtime->memoryLog().Clear();
  ProgressUtils::GetMilestoneFromLevel(7);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Progress.Instance.LevelMultiplier  2"});
}

TEST_F(ProgressUtilsTest, VipRewardAndItsLogLine) {
  struct Case {
    int vipLevel, multiplier;
    bool layered;
    int reward;
    std::vector<std::string> lines;
  };
  // The reward is 115 + 85 per VIP level + 8925 per multiplier: VIP level 2 with multiplier 1
  // gives 115 + 170 + 8925 = 9210.
  const Case cases[] = {
      {0, 0, false, 115, {"CurrentVipLevel 0"}},
      {1, 0, false, 200, {"CurrentVipLevel 1"}},
      {2, 1, false, 9210, {"CurrentVipLevel 2"}},
      {2, 1, true, 9210, {}},  // a layered-nail level uses the formula without the line
  };
  for (const auto& c : cases) {
    // Each case gets a fresh run so no progress carries over. Its log is read directly, because
    // Lines() reads the fixture's runtime.
    auto caseRuntime = MakeRuntime();
    Progress& progress = Progress::Instance();
    progress.SetCurrentVipLevel(c.vipLevel);
    progress.SetLevelMultiplier(c.multiplier);
    progress.SetIS_LayeredNails_LEVEL(c.layered);
    caseRuntime->memoryLog().Clear();
    EXPECT_EQ(ProgressUtils::GetVipLevelReward(), c.reward) << c.vipLevel << "/" << c.multiplier;
    std::vector<std::string> lines;
    for (const auto& e : caseRuntime->memoryLog().Entries()) lines.push_back(e.message);
    EXPECT_EQ(lines, c.lines);
  }
}

// Matching is exact and case-sensitive: "oval" or a space in place of the underscore finds
// nothing. Unknown names, tool names included, give an empty key.
TEST_F(ProgressUtilsTest, LocalisationKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"Oval", "oval"}, {"Stiletto", "stiletto"}, {"Coffin", "coffin"}, {"Lipstick", "lipstick"},
      {"Mountain_Peak", "mountain_peak"}, {"Edge", "edge"}, {"Stiletto_Square", "stiletto_square"},
      {"Peach", "peach"}, {"Pink", "pink"}, {"Lavender", "lavender"}, {"Pastel_Blue", "pastel_blue"},
      {"Copper_Glitter", "copper_glitter"}, {"Neon_Yellow", "neon_yellow"}, {"Pink_Ombre", "pink_ombre"},
      {"Diamond_Black", "diamond_black"}, {"Classic_White", "classic_white"},
      {"Midnight_Blue", "midnight_blue"}, {"Astral_Pink", "astral_pink"}, {"Green_Escape", "green_escape"},
      {"Beach_Vibe", "beach_vibe"},
      {"oval", ""}, {"Mountain Peak", ""}, {"", ""}, {"FilingA", ""},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(ProgressUtils::GetLocalisationKey(name), key) << name;
}

TEST_F(ProgressUtilsTest, LocalisedNameGoesThroughTheRegisteredTable) {
  std::vector<std::string> asked;
  ProgressUtils::SetLocalisedTextLookup([&](const std::string& key) {
    asked.push_back(key);
    return "<" + key + ">";
  });
  EXPECT_EQ(ProgressUtils::GetLocalisedName("Pastel_Blue"), "<pastel_blue>");
  EXPECT_EQ(ProgressUtils::GetLocalisedName("Edge"), "<edge>");
  EXPECT_EQ(ProgressUtils::GetLocalisedName("NotAName"), "");
  // An unknown name is answered with an empty text before the table is asked, so only two keys
  // arrive here.
  EXPECT_EQ(asked, (std::vector<std::string>{"pastel_blue", "edge"}));
}

TEST_F(ProgressUtilsTest, LocalisedNameWithoutATableShowsTheKeyAndWarnsOnce) {
  EXPECT_EQ(ProgressUtils::GetLocalisedName("Coffin"), "coffin");
  EXPECT_EQ(ProgressUtils::GetLocalisedName("Peach"), "peach");
  // Two names were looked up without a table, yet the warning appears a single time.
  EXPECT_EQ(runtime->memoryLog().Count("no localisation table is loaded yet"), 1);
  // The lookup belongs to one run: a new runtime starts without it.
  ProgressUtils::SetLocalisedTextLookup([](const std::string&) { return std::string("x"); });
  auto next = MakeRuntime();
  EXPECT_EQ(ProgressUtils::GetLocalisedName("Coffin"), "coffin");
}
