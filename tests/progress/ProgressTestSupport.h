#pragma once
// Shared helpers of the progress tests: a quiet runtime per case and a seeded saved record.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "services/DNVelaManager.h"
#include "services/LocalPublisherSdk.h"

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

// A publisher SDK that reports the given channel name.
class ChannelSdk : public LocalPublisherSdk {
 public:
  explicit ChannelSdk(std::string channel) : channel_(std::move(channel)) {}
  std::string GetChannel() override { return channel_; }

 private:
  std::string channel_;
};

// The publisher facade of the current run, on an SDK of the given channel.
inline DNVelaManager* InstallPublisher(const std::string& channel) {
  PublisherSdk::Install(std::make_shared<ChannelSdk>(channel));
  return eng::Runtime::Current().scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
}

}  // namespace progress_test
