#pragma once
// Shared helpers of the progress tests: a quiet runtime per case and a seeded saved record.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace progress_test {

inline eng::RuntimeSettings QuietSettings(std::string channel = "desktop") {
  eng::RuntimeSettings settings;
  settings.channel = std::move(channel);
  settings.logToStderr = false;
  return settings;
}

// A runtime with memory-only preferences, optionally holding a saved record already.
inline std::unique_ptr<eng::Runtime> MakeRuntime(const std::optional<std::string>& storedRecord = {},
                                                 std::string channel = "desktop") {
  auto runtime = std::make_unique<eng::Runtime>(QuietSettings(std::move(channel)));
  if (storedRecord) runtime->prefs().SetString("progress", *storedRecord);
  return runtime;
}

inline nlohmann::ordered_json StoredRecord(eng::Runtime& runtime) {
  return nlohmann::ordered_json::parse(runtime.prefs().GetString("progress", "{}"));
}

}  // namespace progress_test
