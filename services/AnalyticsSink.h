#pragma once
// Where analytics events end up. The game ships a local sink (a JSON-lines file in the data
// folder); a real analytics service would be another implementation of this interface.
#include <string>

#include "services/EventParams.h"

struct AnalyticsRecord {
  // "custom", "mission_started", "mission_completed", "mission_failed", "mission_abandoned"
  // or "design" (events of the analytics SDK itself, such as "Exception").
  std::string type;
  std::string name;         // the event name; empty for mission brackets
  int missionId = -1;       // set for "mission_started"
  bool hasParams = false;   // false when the event was sent without a map
  EventParams params;
  double time = 0.0;        // game time when it was recorded
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Record(const AnalyticsRecord& record) = 0;
};
