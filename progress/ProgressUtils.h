#pragma once
// Level, milestone and unlock arithmetic. The player sees milestones as days: days 1 to 4 have
// 3, 3, 4 and 5 levels, every later day 5. Stateless apart from reading the saved record where
// a function says so; nothing here changes anything.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "progress/Item.h"
#include "progress/Tool.h"

class ProgressUtils {
 public:
  ProgressUtils() = delete;

  // Milestone (day) of a global level. Logs the record's level multiplier.
  static int GetMilestoneFromLevel(int level);
  // First level of a milestone; 1 for milestone 1 or less.
  static int GetFirstLevelOfMilestone(int milestone);
  // Levels of the milestone at this zero-based index (5 for every index past the table).
  static int GetLevelsPerMilestones(int milestone);
  static bool IsLastLevelInMilestone(int currentLevel);

  // What unlocks on level currentLevel + 1 of the first cycle; invalid when nothing does.
  static Item GetItemToUnlockOnLevel(int currentLevel, int levelMultiplier);
  static Tool GetToolsToUnlockOnLevel(int currentLevel, int levelMultiplier);
  // The greatest item unlock level not above currentLevel (1 below the table, 91 above it).
  static int GetLevelOfLastItemUnlock(int currentLevel);
  // (item, unlock level) of the next item unlock after currentLevel; (invalid, 91) when the
  // first cycle's unlocks are over.
  static std::pair<Item, int> GetNextItemToUnlock(int currentLevel, int levelMultiplier);

  // Coins for the pending VIP (or layered-nail) level.
  static int GetVipLevelReward();

  // Localisation key of a nail shape or powder name ("Mountain_Peak" -> "mountain_peak");
  // empty when the text is no such name.
  static std::string GetLocalisationKey(std::string_view item);
  // The display name of a nail shape or powder name, looked up in the localisation table;
  // empty when the text is no such name.
  static std::string GetLocalisedName(std::string_view item);

  // The localisation table registers its lookup here when it loads (one per runtime). Until
  // then GetLocalisedName answers the key itself, with a warning.
  using LocalisedTextLookup = std::function<std::string(const std::string& key)>;
  static void SetLocalisedTextLookup(LocalisedTextLookup lookup);
};
