/*
 * Converts between levels and milestones by walking the levels-per-milestone table, and finds
 * unlocks by scanning the item and tool tables. Levels and milestones count from 1, while
 * GetLevelsPerMilestones takes a zero-based index. The milestone functions must agree with each
 * other, since IsLastLevelInMilestone feeds the result of one into the other. The item scans rely
 * on unlock levels being in ascending order. Display names go through a lookup slot kept per
 * runtime, which falls back to the key itself.
 */
#include "progress/ProgressUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "progress/Config.h"
#include "progress/Progress.h"
#include "progress/ProgressRanges.h"

namespace {

constexpr int kMilestoneTableLength = static_cast<int>(Config::LEVELS_PER_MILESTONE.size());

// The registered localisation lookup of one runtime.
struct LocalisedTextLookupSlot {
  ProgressUtils::LocalisedTextLookup lookup;
  bool warned = false;
};

int LevelsOf(int index) { return Config::LEVELS_PER_MILESTONE[static_cast<std::size_t>(index)]; }

// Takes the table's final entry, so the table must not be empty and its highest unlock level must
// come last.
int LastItemUnlockLevel() { return Config::ITEM_UNLOCK_LEVELS.back().level; }

}  // namespace

// Walks the table with s as the number of levels before milestone i + 1. With 3, 3, 4, 5, level 7
// gives z = 6, which fails against 3 and 6 but is below 10, so the answer is 3. Zero and negative
// levels answer 1.
int ProgressUtils::GetMilestoneFromLevel(int level) {
  eng::Debug::Log("Progress.Instance.LevelMultiplier  " + std::to_string(Progress::Instance().LevelMultiplier()));
  const std::int64_t z = static_cast<std::int64_t>(level) - 1;  // level may be INT_MIN from a bad caller
  int s = 0;
  for (int i = 0; i < kMilestoneTableLength; ++i) {
    if (z < s + LevelsOf(i)) return i + 1;
    s += LevelsOf(i);
  }
  const int perLaterMilestone = LevelsOf(kMilestoneTableLength - 1);
  // Past the table z is at least s, so the division rounds down: level 21 gives (20 - 15) / 5 + 4
  // + 1 = 6.
  return static_cast<int>(kMilestoneTableLength + (z - s) / perLaterMilestone + 1);
}

// Inverse of GetMilestoneFromLevel: 1 plus the levels of all earlier milestones. Milestone 3
// starts at 1 + 3 + 3 = 7, and milestone 6 at 16 + 5 = 21.
int ProgressUtils::GetFirstLevelOfMilestone(int milestone) {
  const int m = milestone - 1;
  int a = 1;
  for (int i = 0; i < m && i < kMilestoneTableLength; ++i) a += LevelsOf(i);
  if (m > kMilestoneTableLength) {
    // Widened before multiplying, because a huge milestone would overflow int.
    const std::int64_t later = static_cast<std::int64_t>(LevelsOf(kMilestoneTableLength - 1)) * (m - kMilestoneTableLength);
    return ProgressRanges::Saturate(a + later);
  }
  return a;
}

int ProgressUtils::GetLevelsPerMilestones(int milestone) {
  if (milestone < 0) {
    eng::Debug::LogError("ProgressUtils: no milestone at index " + std::to_string(milestone) +
                         "; answering the first milestone's levels");
    return LevelsOf(0);
  }
  // Every milestone past the table has as many levels as the last one.
  return LevelsOf(std::min(milestone, kMilestoneTableLength - 1));
}

// True when the next milestone starts right after this level: level 6 is in milestone 2 and
// milestone 3 starts at 7.
bool ProgressUtils::IsLastLevelInMilestone(int currentLevel) {
  return GetFirstLevelOfMilestone(GetMilestoneFromLevel(currentLevel) + 1) == currentLevel + 1;
}

Item ProgressUtils::GetItemToUnlockOnLevel(int currentLevel, int levelMultiplier) {
  if (levelMultiplier != 0) return Item();
  for (const ItemUnlockLevel& entry : Config::ITEM_UNLOCK_LEVELS) {
    if (entry.level == currentLevel + 1) return entry.item;
  }
  return Item();
}

Tool ProgressUtils::GetToolsToUnlockOnLevel(int currentLevel, int levelMultiplier) {
  if (levelMultiplier != 0) return Tool();
  for (const ToolUnlockLevel& entry : Config::TOOL_UNLOCK_LEVELS) {
    if (entry.level == currentLevel + 1) return entry.tool;
  }
  return Tool();
}

// Stops at the first entry above currentLevel, so the entry before it is the last unlock reached;
// with no entry before it the answer is 1.
int ProgressUtils::GetLevelOfLastItemUnlock(int currentLevel) {
  const auto& table = Config::ITEM_UNLOCK_LEVELS;
  std::size_t k = 0;
  for (; k < table.size(); ++k) {
    const int v = table[k].level;
    if (v == currentLevel) return currentLevel;
    if (v > currentLevel) break;
  }
  if (k == table.size()) return LastItemUnlockLevel();
  return k == 0 ? 1 : table[k - 1].level;
}

std::pair<Item, int> ProgressUtils::GetNextItemToUnlock(int currentLevel, int levelMultiplier) {
  if (levelMultiplier == 0) {
    for (const ItemUnlockLevel& entry : Config::ITEM_UNLOCK_LEVELS) {
      if (entry.level > currentLevel) {
        eng::Debug::Log("---> levels are done");
        return {entry.item, entry.level};
      }
    }
  }
  eng::Debug::Log("---> levels are over");
  return {Item(), LastItemUnlockLevel()};
}

// Adds a fixed step per cycle and per VIP level to a base: multiplier 1 and VIP level 2 give 8925
// + 170 + 115 = 9210. The sum is done in 64 bits and narrowed at the end.
int ProgressUtils::GetVipLevelReward() {
  const Progress& progress = Progress::Instance();
  if (!progress.IS_LayeredNails_LEVEL()) {
    eng::Debug::Log("CurrentVipLevel " + std::to_string(progress.CurrentVipLevel()));
  }
  const std::int64_t reward = static_cast<std::int64_t>(progress.LevelMultiplier()) * 8925 +
                             static_cast<std::int64_t>(progress.CurrentVipLevel()) * 85 + 115;
  return ProgressRanges::Saturate(reward);
}

std::string ProgressUtils::GetLocalisationKey(std::string_view item) {
  const char* name = nullptr;
  if (auto shape = ParseNailShape(item)) {
    name = ToString(*shape);
  } else if (auto powder = ParsePowder(item)) {
    name = ToString(*powder);
  } else {
    return {};
  }
  std::string key(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string ProgressUtils::GetLocalisedName(std::string_view item) {
  const std::string key = GetLocalisationKey(item);
  if (key.empty()) return {};
  auto& slot = eng::Runtime::Current().Singleton<LocalisedTextLookupSlot>();
  if (slot.lookup) return slot.lookup(key);
  // The flag lives in the runtime's slot, so repeated calls before the table loads warn once.
  if (!slot.warned) {
    eng::Debug::LogWarning("ProgressUtils: no localisation table is loaded yet; showing the key \"" + key +
                           "\"");
    slot.warned = true;
  }
  return key;
}

void ProgressUtils::SetLocalisedTextLookup(LocalisedTextLookup lookup) {
  eng::Runtime::Current().Singleton<LocalisedTextLookupSlot>().lookup = std::move(lookup);
}
