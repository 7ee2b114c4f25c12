/*
 * Builds one record per event and passes it through Send, which stamps the time, to the sink of
 * the run. MissionStarted opens a mission, and the completed, failed and abandoned calls close it
 * through EndMission. The open flag is a saved preference, while the last id and the sink live in
 * a runtime singleton, so a new run can find the flag set and the id still at -1.
 */
#include "services/ZephAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/JsonUtils.h"
#include "services/LocalAnalyticsSink.h"

namespace {

// State of one run of the game (tests build a fresh runtime per case).
struct AnalyticsState {
  int lastMissionId = -1;
  std::shared_ptr<AnalyticsSink> sink;
};

AnalyticsState& State() { return eng::Runtime::Current().Singleton<AnalyticsState>(); }

}  // namespace

int ZephAnalyticsManager::lastMissionId() { return State().lastMissionId; }

bool ZephAnalyticsManager::isMissionActive() {
  return eng::Runtime::Current().prefs().GetInt(IS_MISSION_STARTED, 0) != 0;
}

void ZephAnalyticsManager::setMissionActive(bool active) {
  eng::Runtime::Current().prefs().SetInt(IS_MISSION_STARTED, active ? 1 : 0);
}

void ZephAnalyticsManager::LogCustomEvent(std::string_view eventName) {
  AnalyticsRecord r;
  r.type = "custom";
  r.name = std::string(eventName);
  // Logs NULL to tell this case from an empty parameter set; hasParams keeps its default here,
  // while the overload with parameters sets it even for an empty set.
  eng::Debug::Log("Analytics: " + r.name + " NULL");
  Send(std::move(r));
}

void ZephAnalyticsManager::LogCustomEvent(std::string_view eventName, EventParams eventParams) {
  // Works on the by-value copy, so the caller's parameters stay whole. With a mission active,
  // missionID 3 and step 1 go out as step 1 alone; with none active, both are sent.
  if (eventParams.Contains("missionID") && isMissionActive()) eventParams.Remove("missionID");
  AnalyticsRecord r;
  r.type = "custom";
  r.name = std::string(eventName);
  r.hasParams = true;
  r.params = std::move(eventParams);
  // Reads r.params because eventParams has already been moved from.
  eng::Debug::Log("Analytics: " + r.name + " " + JsonUtils::ToJsonString(r.params));
  Send(std::move(r));
}

void ZephAnalyticsManager::MissionStarted(int missionID, const EventParams& parameters) {
  // Id and flag are set before the record is sent, so code that runs during the send already sees
  // the mission as active.
  State().lastMissionId = missionID;
  setMissionActive(true);
  AnalyticsRecord r;
  r.type = "mission_started";
  r.missionId = missionID;
  r.hasParams = true;
  r.params = parameters;
  eng::Debug::Log("Analytics: mission " + std::to_string(missionID) + " started " + JsonUtils::ToJsonString(parameters));
  Send(std::move(r));
}

void ZephAnalyticsManager::MissionCompleted(const EventParams& parameters) { EndMission("mission_completed", parameters); }
void ZephAnalyticsManager::MissionFailed(const EventParams& parameters) { EndMission("mission_failed", parameters); }
void ZephAnalyticsManager::MissionAbandoned(const EventParams& parameters) { EndMission("mission_abandoned", parameters); }

void ZephAnalyticsManager::EndMission(const char* type, const EventParams& parameters) {
  // Clears the flag without checking that it was set, and leaves lastMissionId alone, so the id of
  // the ended mission can still be read.
  setMissionActive(false);
  AnalyticsRecord r;
  r.type = type;
  r.hasParams = true;
  r.params = parameters;
  eng::Debug::Log(std::string("Analytics: ") + type + " " + JsonUtils::ToJsonString(parameters));
  Send(std::move(r));
}

// Unlike LogCustomEvent, keeps a missionID parameter during a mission and writes no log line of
// its own.
void ZephAnalyticsManager::LogDesignEvent(std::string_view eventName, EventParams eventParams) {
  AnalyticsRecord r;
  r.type = "design";
  r.name = std::string(eventName);
  r.hasParams = true;
  r.params = std::move(eventParams);
  Send(std::move(r));
}

AnalyticsSink& ZephAnalyticsManager::sink() {
  auto& state = State();
  // Made on demand, so a sink set before the first event means the local one is not created.
  if (!state.sink) state.sink = std::make_shared<LocalAnalyticsSink>(eng::Runtime::Current().settings().dataDir);
  return *state.sink;
}

// Null just empties the slot; the local sink is made at the next call of sink().
void ZephAnalyticsManager::SetSink(std::shared_ptr<AnalyticsSink> sink) { State().sink = std::move(sink); }

// Goes through sink(), so asking can itself create the local sink. The cast gives null for another
// kind of sink.
LocalAnalyticsSink* ZephAnalyticsManager::localSink() { return dynamic_cast<LocalAnalyticsSink*>(&sink()); }

void ZephAnalyticsManager::Send(AnalyticsRecord record) {
  // The one place where the time is set, so builders of records leave it alone.
  record.time = eng::Runtime::Current().time().time;
  sink().Record(record);
}
