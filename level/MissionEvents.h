#pragma once
// The parameters of the level's analytics events, read from the player's progress.
#include "services/EventParams.h"

namespace mission_events {

// "missionName", "missionStartedType", "day_level", "tools": a regular level's start and end.
EventParams RegularParams();
// "masterClassLevelID", "lastMissionID": a layered-nail level's start and end.
EventParams MasterClassParams();
// "vipLevelID", "lastMissionID": a VIP level's start and end.
EventParams VipParams();

}  // namespace mission_events
