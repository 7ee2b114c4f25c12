#pragma once
// What the game uses of the publisher's SDK: ads, custom events, the channel name, remote
// switches and configuration values, the exit dialog and the publisher's web pages.
//
// The game reaches it through DNVelaManager (ads and events) and the small static fronts
// CoreManager and PayManager. The current run uses LocalPublisherSdk unless another
// implementation is installed (a device build, or a mock in tests).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// An area of the screen in pixels (origin bottom-left, y up).
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool operator==(const ScreenRect&) const = default;
};

// Result of a rewarded video: 0 when it was watched to the end, anything else otherwise.
using AdResultHandler = std::function<void(int result, const std::string& info)>;
using AdStartHandler = std::function<void()>;
using EventAttributes = std::map<std::string, std::string>;

class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;

  // Core: channel, switches, configuration, policy pages.
  virtual std::string GetChannel() = 0;
  virtual std::string GetCustomSwitch(std::string_view name) = 0;
  virtual std::string getConfigOrloValue(std::string_view key) = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreementByWeb() = 0;

  // Ads.
  virtual bool IsAdReady(std::string_view placement) = 0;
  virtual void OpenAd(std::string_view placement, AdResultHandler onResult, AdStartHandler onStart) = 0;
  virtual bool IsAdBeOpenInLevel(std::string_view placement, int level) = 0;
  virtual void CloseAd(std::string_view placement) = 0;
  // True while a full-screen ad (a video, an interstitial) covers the game: the back key is its.
  virtual bool IsShowingFullScreenAd() { return false; }
  virtual void OpenYsAd(const ScreenRect& area, std::string_view placement) = 0;
  virtual void OpenYsAdWhenReady(const ScreenRect& area, std::string_view placement) = 0;

  // Custom events.
  virtual void TJCustomEvent(std::string_view eventId) = 0;
  virtual void TJCustomEvent(std::string_view eventId, const EventAttributes& attributes) = 0;

  // Exit dialog and more-games page.
  virtual bool IsSupportExit() = 0;
  virtual void OpenExitGame() = 0;
  virtual void OpenMoreGame() = 0;
  // Whether there is a more-games page to open; the button is hidden without one.
  virtual bool HasMoreGamePage() { return true; }

  // The SDK of the current run (a LocalPublisherSdk made on first use unless one was installed).
  static PublisherSdk& Current();
  // Replaces the SDK of the current run; null goes back to a fresh local one on next use.
  static void Install(std::shared_ptr<PublisherSdk> sdk);
};
