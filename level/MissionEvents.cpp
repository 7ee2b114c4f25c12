/*
 * Builds the analytics parameters from the saved progress at the moment of the call, so callers
 * must ask before they move the level counter.
 */
#include "level/MissionEvents.h"

#include <string>

#include "progress/Progress.h"
#include "progress/ProgressUtils.h"

namespace mission_events {

EventParams RegularParams() {
  const Progress& p = Progress::Instance();
  // Name and day follow the global level, while the tool list follows the level within the cycle.
  const int global = p.GlobalLevel();
  // The sanding tool comes from the third level of each cycle on (the cycle's own number).
  const char* tools = p.CurrentLevel() >= 3 ? "sanding;powder;filing;decorations" : "powder;filing;decorations";
  return EventParams{{"missionName", std::to_string(global)},
                     {"missionStartedType", "new"},
                     {"day_level", ProgressUtils::GetMilestoneFromLevel(global)},
                     {"tools", tools}};
}

EventParams MasterClassParams() {
  const Progress& p = Progress::Instance();
  // Special levels do not advance the counter, so the last regular mission is one below it: 12
  // when the global level is 13.
  return EventParams{{"masterClassLevelID", std::to_string(p.CurrentLayeredNailLevel())},
                     {"lastMissionID", std::to_string(p.GlobalLevel() - 1)}};
}

EventParams VipParams() {
  const Progress& p = Progress::Instance();
  return EventParams{{"vipLevelID", std::to_string(p.CurrentVipLevel())},
                     {"lastMissionID", std::to_string(p.GlobalLevel() - 1)}};
}

}  // namespace mission_events
