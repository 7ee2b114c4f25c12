#pragma once
// Settings of the local platform services (ads stand-in, web pages, publisher configuration),
// read from "Config/services.json" of the game's data folder. A missing or damaged file, or a
// member of the wrong type, is logged and the built-in default is kept for what cannot be read.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class ServicesSettings {
 public:
  // Ads.
  bool rewardedVideosReady = true;         // false: every rewarded video reports "not ready"
  float rewardedVideoSeconds = 3.0f;       // length of the local stand-in video
  float interstitialSeconds = 2.0f;        // length of a local interstitial
  int interstitialFirstLevel = 2;          // no interstitials before this day
  float interstitialMinIntervalSeconds = 45.0f;  // quiet time after any full-screen ad

  // Web pages opened in the system browser: http(s) addresses, or pages the game ships
  // ("Pages/privacy-policy.html"). An empty more-games address hides the more-games button.
  std::string privacyPolicyUrl;
  std::string userAgreementUrl;
  std::string moreGamesUrl;

  // Publisher configuration values by key ("Email") and remote switches by name ("vlogo").
  std::map<std::string, std::string, std::less<>> config;
  std::map<std::string, std::string, std::less<>> switches;
  // Remote configuration values by key, for trying feature flags locally ("layered_nails": "1").
  std::map<std::string, std::string, std::less<>> remoteConfig;

  // The settings of the current run, loaded from DefaultFile() on first use.
  static ServicesSettings& Current();
  static std::filesystem::path DefaultFile();
  // The game's data folder the settings file lies in (its pages are under "Pages/").
  static std::filesystem::path DataFolder();

  // Both answer false (after a log line) when something could not be read.
  bool LoadFile(const std::filesystem::path& file);
  bool LoadText(std::string_view text, std::string_view origin);
};
