#pragma once
// The publisher SDK's core calls that game code makes directly: channel, remote switches,
// configuration values and the policy pages. Forwards to PublisherSdk::Current().
#include <string>
#include <string_view>

class CoreManager {
 public:
  static std::string GetChannel();
  static std::string GetCustomSwitch(std::string_view name);
  static std::string getConfigOrloValue(std::string_view key);
  static void OpenPrivacyPolicy();
  static void OpenUserAgreementByWeb();
};
