#pragma once
// The analytics sink of this game: every event, with its parameters, as one JSON line in
// "analytics.jsonl" of the data folder (memory only without one). Tests and bots read the
// events back with Records() or ReadFile().
//
// Line layout: {"time":12.5,"type":"custom","event":"tool_used","params":{"level":7}}
// ("missionID" instead of "event" for mission starts; no "params" when none were sent).
#include <filesystem>
#include <vector>

#include "services/AnalyticsSink.h"
#include "services/JsonLinesFile.h"

class LocalAnalyticsSink : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // `dataDir` empty: events are kept in memory only.
  explicit LocalAnalyticsSink(const std::filesystem::path& dataDir);

  void Record(const AnalyticsRecord& record) override;

  // Every event in the file (all runs on this data folder), or of this run without one.
  std::vector<AnalyticsRecord> Records() const;
  const std::filesystem::path& file() const { return lines_.file(); }

  static std::vector<AnalyticsRecord> ReadFile(const std::filesystem::path& file);

 private:
  static std::vector<AnalyticsRecord> Parse(const std::vector<std::string>& lines);
  JsonLinesFile lines_;
};
