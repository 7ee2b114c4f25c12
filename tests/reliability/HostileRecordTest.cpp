// A hand-edited or damaged saved record never makes the game read past a table, count
// backwards or show negative figures: every member used as an index or a count is brought into
// range when the record loads, and the level arithmetic cannot overflow.
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "progress/ProgressRanges.h"
#include "progress/ProgressUtils.h"

namespace {

std::unique_ptr<eng::Runtime> RuntimeWithRecord(const std::string& record) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  auto runtime = std::make_unique<eng::Runtime>(settings);
  runtime->prefs().SetString(Progress::PROGRESS_KEY, record);
  return runtime;
}

struct RangeCase {
  const char* what;
  const char* record;
  std::function<void(const ProgressData&)> check;
  const char* logged;  // part of the error line; nullptr: the record is sound, nothing is logged
};

TEST(HostileRecord, OutOfRangeMembersAreBroughtIntoRangeAndTheTextKept) {
  const RangeCase cases[] = {
      {"level 0", R"({"currentLevel": 0})", [](const ProgressData& d) { EXPECT_EQ(d.currentLevel, 1); },
       "currentLevel 0 is outside 1..105"},
      {"level -5", R"({"currentLevel": -5, "level_multiplier": 2})",
       [](const ProgressData& d) {
         EXPECT_EQ(d.currentLevel, 1);
         EXPECT_EQ(d.level_multiplier, 2);
       },
       "currentLevel -5"},
      {"level 300 becomes cycles", R"({"currentLevel": 300, "level_multiplier": 1})",
       [](const ProgressData& d) {
         // 300 = 2 whole cycles and 90 levels: global level 405 either way.
         EXPECT_EQ(d.currentLevel, 90);
         EXPECT_EQ(d.level_multiplier, 3);
       },
       "currentLevel 300 is past level 105"},
      {"level 105 is the last, not past", R"({"currentLevel": 105})",
       [](const ProgressData& d) { EXPECT_EQ(d.currentLevel, 105); }, nullptr},
      {"huge level and cycles", R"({"currentLevel": 2147483647, "level_multiplier": 2147483647})",
       [](const ProgressData& d) {
         EXPECT_GE(d.currentLevel, 1);
         EXPECT_LE(d.currentLevel, 105);
         EXPECT_EQ(d.level_multiplier, ProgressRanges::MAX_LEVEL_MULTIPLIER);
       },
       "level_multiplier 2147483647"},
      {"negative cycles", R"({"level_multiplier": -3})", [](const ProgressData& d) { EXPECT_EQ(d.level_multiplier, 0); },
       "level_multiplier -3"},
      {"filer 99, sticker 0, machine -1", R"({"selectedFiler": 99, "selectedSticker": 0, "selectedMachine": -1})",
       [](const ProgressData& d) {
         EXPECT_EQ(d.selectedFiler, FILING_COUNT);
         EXPECT_EQ(d.selectedSticker, 1);
         EXPECT_EQ(d.selectedMachine, 1);
       },
       "selectedFiler 99 is outside 1..8"},
      {"salon past its last upgrade", R"({"interiorLevel": 40, "wallLevel": 0, "floorLevel": 6})",
       [](const ProgressData& d) {
         EXPECT_EQ(d.interiorLevel, ProgressRanges::MAX_INTERIOR_LEVEL);
         EXPECT_EQ(d.wallLevel, 1);
         EXPECT_EQ(d.floorLevel, ProgressRanges::MAX_FLOOR_LEVEL);
       },
       "interiorLevel 40"},
      {"negative coins", R"({"currency": -500})", [](const ProgressData& d) { EXPECT_EQ(d.currency, 0); },
       "currency -500"},
      {"decoration choice 9", R"({"selected_level_in_poslishing": 9})",
       [](const ProgressData& d) { EXPECT_EQ(d.selected_level_in_poslishing, ProgressRanges::MAX_POLISHING_CHOICE); },
       "selected_level_in_poslishing 9"},
      {"tool ids out of range", R"({"unlocked_filers": [1, 99, -4, 2], "unlocked_machines": [0]})",
       [](const ProgressData& d) {
         EXPECT_EQ(d.unlocked_filers, (std::vector<int>{1, 2}));
         EXPECT_TRUE(d.unlocked_machines.empty());
       },
       "unlocked_filers held 2 ids outside 1..8"},
      {"a few repeats stay", R"({"unlocked_stickers": [1, 1, 2]})",
       [](const ProgressData& d) { EXPECT_EQ(d.unlocked_stickers, (std::vector<int>{1, 1, 2})); }, nullptr},
      {"a runaway list loses its repeats",
       R"({"unlocked_stickers": [1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,3]})",
       [](const ProgressData& d) { EXPECT_EQ(d.unlocked_stickers, (std::vector<int>{1, 2, 3})); }, nullptr},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto runtime = RuntimeWithRecord(c.record);
    const Progress& p = Progress::Instance();
    c.check(p.Data());
    // The repaired record is what the next start reads.
    const auto reread = ProgressData::FromJson(runtime->prefs().GetString(Progress::PROGRESS_KEY));
    EXPECT_EQ(reread.data, p.Data());
    if (c.logged) {
      EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, c.logged));
      EXPECT_EQ(runtime->prefs().GetString(Progress::DAMAGED_PROGRESS_KEY), c.record);
    } else {
      EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "Progress:"));
      EXPECT_FALSE(runtime->prefs().HasKey(Progress::DAMAGED_PROGRESS_KEY));
    }
  }
}

// The figures the player sees stay positive and grow with the level however large it is.
TEST(HostileRecord, HugeLevelsGiveSaneLikesRewardsAndGlobalLevels) {
  auto runtime = RuntimeWithRecord(
      R"({"currentLevel": 2147483647, "level_multiplier": 2147483647, "currentVipLevel": 2147483647})");
  const Progress& p = Progress::Instance();
  const int global = p.GlobalLevel();
  EXPECT_GT(global, 0);
  EXPECT_EQ(global, p.CurrentLevel() + ProgressRanges::MAX_LEVEL_MULTIPLIER * 105);
  EXPECT_EQ(p.GetInstaLikes(), ProgressRanges::MAX_LEVEL_MULTIPLIER * 5250 + p.CurrentLevel() * 50 + 250);
  const int reward = ProgressUtils::GetVipLevelReward();
  EXPECT_EQ(reward, ProgressRanges::MAX_LEVEL_MULTIPLIER * 8925 + ProgressRanges::MAX_SPECIAL_LEVELS * 85 + 115);
  const int milestone = p.CurrentMilestone();
  EXPECT_GT(milestone, 22);
  EXPECT_LE(ProgressUtils::GetFirstLevelOfMilestone(milestone), global);
}

// Setters take any value (the game only passes sane ones); the arithmetic still saturates
// instead of wrapping into negative figures.
TEST(HostileRecord, ArithmeticSaturatesInsteadOfWrapping) {
  auto runtime = RuntimeWithRecord("{}");
  Progress& p = Progress::Instance();
  p.SetLevelMultiplier(INT_MAX);
  p.SetCurrentLevel(INT_MAX);
  EXPECT_EQ(p.GlobalLevel(), INT_MAX);
  EXPECT_EQ(p.GetInstaLikes(), INT_MAX);
  p.SetCurrentVipLevel(INT_MAX);
  EXPECT_EQ(ProgressUtils::GetVipLevelReward(), INT_MAX);
  EXPECT_EQ(ProgressUtils::GetFirstLevelOfMilestone(INT_MAX), INT_MAX);
  EXPECT_EQ(ProgressUtils::GetMilestoneFromLevel(INT_MIN), 1);
  EXPECT_GT(ProgressUtils::GetMilestoneFromLevel(INT_MAX), 0);
}

// A record of megabytes (a runaway list, say) is not read; the game starts from the defaults
// and the store no longer carries the huge text, so saving stays quick.
TEST(HostileRecord, AHugeRecordIsNotReadAndLeavesTheStore) {
  std::string huge = R"({"currency": 900, "unlocked_filers": [)";
  while (huge.size() < Progress::MAX_RECORD_BYTES + 10) huge += "1,";
  huge += "1]}";
  auto runtime = RuntimeWithRecord(huge);
  const Progress& p = Progress::Instance();
  EXPECT_EQ(p.Data(), ProgressData{});
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "bytes long"));
  EXPECT_LT(runtime->prefs().GetString(Progress::PROGRESS_KEY).size(), 4096u);
  EXPECT_FALSE(runtime->prefs().HasKey(Progress::DAMAGED_PROGRESS_KEY));
}

}  // namespace
