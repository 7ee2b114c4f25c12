/*
 * Turns each analytics record into one JSON line and back, leaving storage and rotation to
 * JsonLinesFile. Record leaves out members that do not apply, and Parse, shared by both ways of
 * reading, fills in defaults for them.
 */
#include "services/LocalAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include "services/EventParamsJson.h"

using nlohmann::ordered_json;

namespace {
// An empty folder must give an empty path: joined with the file name it would become a file in the
// working directory.
std::filesystem::path FileIn(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? std::filesystem::path{} : dataDir / LocalAnalyticsSink::kFileName;
}
}  // namespace

LocalAnalyticsSink::LocalAnalyticsSink(const std::filesystem::path& dataDir) : lines_(FileIn(dataDir)) {}

void LocalAnalyticsSink::Record(const AnalyticsRecord& record) {
  ordered_json line;
  line["time"] = record.time;
  line["type"] = record.type;
  if (!record.name.empty()) line["event"] = record.name;
  // Other types carry no mission id and read back as -1.
  if (record.type == "mission_started") line["missionID"] = record.missionId;
  if (record.hasParams) line["params"] = EventParamsJson::ToJson(record.params);
  // Invalid UTF-8 in a caller's text is replaced rather than losing the whole event.
  lines_.Append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

std::vector<AnalyticsRecord> LocalAnalyticsSink::Records() const { return Parse(lines_.ReadLines()); }

std::vector<AnalyticsRecord> LocalAnalyticsSink::ReadFile(const std::filesystem::path& file) {
  return Parse(JsonLinesFile::ReadFile(file));
}

std::vector<AnalyticsRecord> LocalAnalyticsSink::Parse(const std::vector<std::string>& lines) {
  std::vector<AnalyticsRecord> out;
  for (const auto& text : lines) {
    // With exceptions off, invalid text gives a discarded value, which is not an object and is
    // skipped below.
    auto json = ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) continue;
    AnalyticsRecord r;
    try {
      // An absent member yields the default, but one of the wrong type throws, so a line with
      // "time":"12" is dropped whole.
      r.time = json.value("time", 0.0);
      r.type = json.value("type", std::string{});
      r.name = json.value("event", std::string{});
      r.missionId = json.value("missionID", -1);
      if (auto it = json.find("params"); it != json.end()) {
        r.hasParams = true;
        r.params = EventParamsJson::MapFromJson(*it);
      }
    } catch (const nlohmann::json::exception&) {
      continue;  // a member of the wrong type: not one of our lines
    }
    out.push_back(std::move(r));
  }
  return out;
}
