/*
 * Turns text values from the settings map into typed ones, with the caller's default as the
 * fallback. The static getters look the key up at each call and need no component; the readiness
 * flag and its event sit in a runtime singleton, so they work without one too. The component
 * itself claims the single-instance slot in Awake and releases it in OnDestroy.
 */
#include "services/RemoteConfigHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "services/ServicesSettings.h"

#include <charconv>
#include <cstdlib>

namespace {
struct RemoteState {
  bool isRemoteReady = false;
  eng::Event<bool> onRemoteReady;
};
RemoteState& State() { return eng::Runtime::Current().Singleton<RemoteState>(); }
}  // namespace

RemoteConfigHelper* RemoteConfigHelper::Instance() { return eng::OneInstance<RemoteConfigHelper>::Get(); }

namespace {
// The value of a key from the local remote-configuration settings, if there is one.
const std::string* Lookup(std::string_view key) {
  // The map's std::less<> comparator lets find take the string_view without building a string.
  const auto& values = ServicesSettings::Current().remoteConfig;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}
}  // namespace

int RemoteConfigHelper::GetInt(std::string_view key, int defaultVal) {
  const std::string* text = Lookup(key);
  int value = 0;
  if (!text) return defaultVal;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12px", " 12", "+5" and
  // the empty text give the default.
  return ec == std::errc() && end == text->data() + text->size() ? value : defaultVal;
}

bool RemoteConfigHelper::GetBool(std::string_view key, bool defaultVal) {
  const std::string* text = Lookup(key);
  if (!text) return defaultVal;
  // The match is exact, so "True" or "yes" gives the default.
  if (*text == "true" || *text == "1") return true;
  if (*text == "false" || *text == "0") return false;
  return defaultVal;
}

float RemoteConfigHelper::GetFloat(std::string_view key, float defaultVal) {
  const std::string* text = Lookup(key);
  // The empty text must be caught here: strtof would consume nothing, end would equal the end of
  // the text, and 0 would pass as a valid value.
  if (!text || text->empty()) return defaultVal;
  char* end = nullptr;
  float value = std::strtof(text->c_str(), &end);
  // Trailing characters give the default, as in GetInt, but strtof skips leading blanks, so " 1.5"
  // is accepted.
  return end == text->c_str() + text->size() ? value : defaultVal;
}

std::string RemoteConfigHelper::GetString(std::string_view key, std::string_view defaultVal) {
  const std::string* text = Lookup(key);
  // A key that is present with an empty text gives the empty text, not the default.
  return text ? *text : std::string(defaultVal);
}

bool RemoteConfigHelper::IsRemoteReady() { return State().isRemoteReady; }

eng::Event<bool>& RemoteConfigHelper::OnRemoteReady() { return State().onRemoteReady; }

void RemoteConfigHelper::Awake() {
  // The first one stays; a second one takes its object with it.
  if (!eng::OneInstance<RemoteConfigHelper>::Claim(this, eng::InstanceRule::KeepFirstObject)) return;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void RemoteConfigHelper::OnDestroy() {
  eng::OneInstance<RemoteConfigHelper>::Release(this);
}
