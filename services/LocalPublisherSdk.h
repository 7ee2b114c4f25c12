#pragma once
// The publisher SDK as this game runs it on the desktop, without the publisher's services:
//   - the channel is the one given on the command line (--channel);
//   - rewarded videos are ready unless the services settings say otherwise; one plays as a
//     short skippable "video" (LocalAdPlayer) and reports 0 only when watched to the end;
//   - interstitials play the same way, without a result, when the local rule allows them
//     (from day `interstitialFirstLevel` on, and not within `interstitialMinIntervalSeconds`
//     of the last full-screen ad);
//   - the banner, the message ad and the floating icon keep an open/closed state that screens
//     and tests read (IsOpen, OnPlacementChanged);
//   - custom events go as JSON lines to "publisher_events.jsonl" in the data folder;
//   - there is no exit dialog of its own; the policy and more-games pages open the addresses of
//     the settings in the system browser.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "services/AdOverlay.h"
#include "services/JsonLinesFile.h"
#include "services/PublisherSdk.h"

class LocalAdPlayer;

struct CustomEventRecord {
  std::string eventId;
  bool hasAttributes = false;
  EventAttributes attributes;
  double time = 0.0;
};

class LocalPublisherSdk : public PublisherSdk {
 public:
  static constexpr const char* kEventsFileName = "publisher_events.jsonl";
  // Results given to a rewarded video's handler besides 0 (watched to the end).
  static constexpr int kResultClosed = 1;
  static constexpr int kResultNotAvailable = 2;

  // Takes the data folder of the current run.
  LocalPublisherSdk();
  ~LocalPublisherSdk() override;

  std::string GetChannel() override;
  std::string GetCustomSwitch(std::string_view name) override;
  std::string getConfigOrloValue(std::string_view key) override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreementByWeb() override;

  bool IsAdReady(std::string_view placement) override;
  void OpenAd(std::string_view placement, AdResultHandler onResult, AdStartHandler onStart) override;
  bool IsAdBeOpenInLevel(std::string_view placement, int level) override;
  void CloseAd(std::string_view placement) override;
  bool IsShowingFullScreenAd() override { return playingAd() != nullptr; }
  void OpenYsAd(const ScreenRect& area, std::string_view placement) override;
  void OpenYsAdWhenReady(const ScreenRect& area, std::string_view placement) override;

  void TJCustomEvent(std::string_view eventId) override;
  void TJCustomEvent(std::string_view eventId, const EventAttributes& attributes) override;

  bool IsSupportExit() override;
  void OpenExitGame() override;
  void OpenMoreGame() override;
  // Only with an address in the services settings: the local stand-in has no page of its own.
  bool HasMoreGamePage() override;

  // Banner, message ad and floating icon: open or not, and where (when opened with an area).
  bool IsOpen(std::string_view placement) const;
  std::optional<ScreenRect> OpenArea(std::string_view placement) const;
  // Raised with (placement, open) each time one of them opens or closes.
  eng::Event<const std::string&, bool> OnPlacementChanged;

  // The full-screen ad playing now, or null.
  const AdSession* playingAd() const;
  int interstitialsShown() const { return interstitialsShown_; }
  // The screen that shows a playing ad (null detaches it).
  void SetOverlay(AdOverlay* overlay);

  // Custom events of the file (all runs on this data folder), or of this run without one.
  std::vector<CustomEventRecord> CustomEvents() const;

 private:
  struct OpenPlacement {
    std::optional<ScreenRect> area;
  };
  LocalAdPlayer* Player();
  void PlayRewarded(const std::string& placement, AdResultHandler onResult);
  void PlayInterstitial(const std::string& placement);
  void SetOpen(const std::string& placement, std::optional<ScreenRect> area);
  void SetClosed(std::string_view placement);
  void WriteEvent(std::string_view eventId, const EventAttributes* attributes);
  double Now() const;

  std::map<std::string, OpenPlacement, std::less<>> open_;
  eng::Handle<LocalAdPlayer> player_;
  AdOverlay* overlay_ = nullptr;
  std::optional<double> lastFullScreenAdAt_;
  int interstitialsShown_ = 0;
  JsonLinesFile events_;
  // Lets an ad that outlives this SDK (it was replaced mid-video) finish without touching it.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};
