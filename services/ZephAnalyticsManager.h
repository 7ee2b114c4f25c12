#pragma once
// The analytics events of every screen, and the mission bracket around each level.
//
// Events go to the analytics sink of the current run (by default LocalAnalyticsSink, a JSON-lines
// file in the data folder). While a mission is active, a "missionID" parameter is dropped from
// custom events: the mission bracket already carries it.
#include <memory>
#include <string_view>

#include "services/AnalyticsSink.h"
#include "services/EventParams.h"

class LocalAnalyticsSink;

class ZephAnalyticsManager {
 public:
  // Preference key of the mission flag; it survives restarts, so a level left by quitting the
  // game keeps the mission open until the next level completes.
  static constexpr const char* IS_MISSION_STARTED = "IS_MISSION_STARTED";

  // Id of the last started mission of this run; -1 before the first.
  static int lastMissionId();
  // Reads / writes the preference "IS_MISSION_STARTED" (1 or 0).
  static bool isMissionActive();
  static void setMissionActive(bool active);

  static void LogCustomEvent(std::string_view eventName);
  static void LogCustomEvent(std::string_view eventName, EventParams eventParams);
  static void MissionStarted(int missionID, const EventParams& parameters);
  static void MissionCompleted(const EventParams& parameters);
  static void MissionFailed(const EventParams& parameters);
  static void MissionAbandoned(const EventParams& parameters);

  // Events of the analytics SDK itself (GAManager's "Exception").
  static void LogDesignEvent(std::string_view eventName, EventParams eventParams);

  // The sink of the current run; made on first use.
  static AnalyticsSink& sink();
  // Replaces the sink (null restores the local one).
  static void SetSink(std::shared_ptr<AnalyticsSink> sink);
  // The local sink when it is the one in use, else null.
  static LocalAnalyticsSink* localSink();

 private:
  static void Send(AnalyticsRecord record);
  static void EndMission(const char* type, const EventParams& parameters);
};
