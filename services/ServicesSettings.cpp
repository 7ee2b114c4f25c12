#include "services/ServicesSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "progress/GameData.h"

using nlohmann::json;

namespace {

struct SettingsHolder {
  ServicesSettings settings;
  bool loaded = false;
};

// Holds a reference to the parsed root and a view of the origin, so both must outlive it; LoadText
// uses it within a single call.
class Reader {
 public:
  Reader(const json& root, std::string_view origin) : root_(root), origin_(origin) {}
  bool ok() const { return ok_; }

  void Bool(const char* key, bool& out) {
    if (const json* v = Member(key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else Bad(key, "true or false");
    }
  }
  void Int(const char* key, int& out, int minimum) {
    if (const json* v = Member(key)) {
      // The range is tested as long long before the value is read as int, so 3000000000 is refused
      // instead of being cut down to some other number.
      if (v->is_number_integer() && v->get<long long>() >= minimum && v->get<long long>() <= 1000000) out = v->get<int>();
      else Bad(key, "a whole number from " + std::to_string(minimum));
    }
  }
  void Seconds(const char* key, float& out) {
    if (const json* v = Member(key)) {
      // Both ends are allowed, and a whole number such as 45 counts as well as 45.5.
      if (v->is_number() && v->get<double>() >= 0.0 && v->get<double>() <= 3600.0) out = v->get<float>();
      else Bad(key, "seconds from 0 to 3600");
    }
  }
  void Text(const char* key, std::string& out) {
    if (const json* v = Member(key)) {
      if (v->is_string()) out = v->get<std::string>();
      else Bad(key, "a text");
    }
  }
  void TextMap(const char* key, std::map<std::string, std::string, std::less<>>& out) {
    const json* v = Member(key);
    if (!v) return;
    if (!v->is_object()) return Bad(key, "an object of texts");
    for (auto it = v->begin(); it != v->end(); ++it) {
      // Entries are merged: a good one adds or replaces its key, a bad one is skipped while the
      // rest still load, and keys the file does not name stay. The log names a bad entry by its
      // path, such as "config.Email".
      if (it->is_string()) out[it.key()] = it->get<std::string>();
      else Bad((std::string(key) + "." + it.key()).c_str(), "a text");
    }
  }

 private:
  const json* Member(const char* key) const {
    auto it = root_.find(key);
    return it == root_.end() ? nullptr : &*it;
  }
  void Bad(const char* key, const std::string& expected) {
    // Never set back to true, so one refused member makes LoadText answer false even though the
    // good members have been applied.
    ok_ = false;
    eng::Debug::LogError(std::string("Services settings ") + std::string(origin_) + ": \"" + key + "\" must be " +
                         expected + "; keeping the built-in value");
  }
  const json& root_;
  std::string_view origin_;
  bool ok_ = true;
};

}  // namespace

ServicesSettings& ServicesSettings::Current() {
  auto& holder = eng::Runtime::Current().Singleton<SettingsHolder>();
  if (!holder.loaded) {
    // Set before the load and whatever its result, so a missing or damaged file is tried and
    // logged once, not at every call.
    holder.loaded = true;
    holder.settings.LoadFile(DefaultFile());
  }
  return holder.settings;
}

std::filesystem::path ServicesSettings::DataFolder() { return GameDataDir(); }

std::filesystem::path ServicesSettings::DefaultFile() { return DataFolder() / "Config" / "services.json"; }

bool ServicesSettings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    eng::Debug::LogWarning("Services settings: " + file.string() + " not found; using built-in values");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), file.string());
}

bool ServicesSettings::LoadText(std::string_view text, std::string_view origin) {
  // The false turns parse exceptions off; damaged text comes back as a discarded value, which the
  // next line tests.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    eng::Debug::LogError("Services settings " + std::string(origin) + ": not a JSON object; using built-in values");
    return false;
  }
  Reader r(root, origin);
  r.Bool("rewardedVideosReady", rewardedVideosReady);
  r.Seconds("rewardedVideoSeconds", rewardedVideoSeconds);
  r.Seconds("interstitialSeconds", interstitialSeconds);
  // The minimum is 1, so a 0 in the file is refused and the field keeps its earlier value.
  r.Int("interstitialFirstLevel", interstitialFirstLevel, 1);
  r.Seconds("interstitialMinIntervalSeconds", interstitialMinIntervalSeconds);
  r.Text("privacyPolicyUrl", privacyPolicyUrl);
  r.Text("userAgreementUrl", userAgreementUrl);
  r.Text("moreGamesUrl", moreGamesUrl);
  r.TextMap("config", config);
  r.TextMap("switches", switches);
  r.TextMap("remoteConfig", remoteConfig);
  return r.ok();
}
