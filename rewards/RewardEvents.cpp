/*
 * Builds the parameters shared by the rewarded-video events and passes them to the analytics
 * manager.
 */
#include "rewards/RewardEvents.h"

#include "progress/Progress.h"
#include "services/EventParams.h"
#include "services/ZephAnalyticsManager.h"

namespace reward_events {

void Send(std::string_view event, const Award& award, std::optional<int> amount) {
  EventParams params;
  // The record already points at the next level by now, so global level 8 reports mission 7.
  params.Set("lastMissionID", Progress::Instance().GlobalLevel() - 1);
  params.Set("awardType", award.type);
  params.Set("awardName", award.name);
  params.Set("location", award.location);
  if (event != "rvWatched") params.Set("adReady", 1);
  if (amount) params.Set("amount", *amount);
  ZephAnalyticsManager::LogCustomEvent(event, std::move(params));
}

}  // namespace reward_events
