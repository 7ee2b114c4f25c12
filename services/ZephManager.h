#pragma once
// Rewarded ads, privacy and other platform calls of the maker's plug-in layer. No service is
// attached behind it in this game, so the answers are fixed (see each call); the game's
// behaviour relies on exactly these answers. One component, kept across scene loads; a second
// one destroys itself.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ZephManager : public eng::ComponentOf<ZephManager> {
 public:
  // A sound setting of the player that the music-pause handler switches off and back on.
  struct SoundSwitch {
    std::function<bool()> read;
    std::function<void(bool)> write;
  };

  // Scene values; empty ones take the addresses of the services settings.
  std::string PrivacyPolicyLink;
  std::string TermsOfUseLink;
  bool isCoreInitialized = false;  // true from the first frame

  // Music pause: the player's sound and effects settings (bound by the game to its saved
  // settings) and what they were when the pause began.
  SoundSwitch soundSwitch;
  SoundSwitch sfxSwitch;
  bool _SoundStatus = false;
  bool _SFXStatus = false;
  bool shoulHandlePauseGameMusic = false;

  static ZephManager* Instance();
  // Raised with true when the platform asks the game to pause its music, false on resume.
  static eng::Event<bool>& OnPauseGameMusic();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static bool IsRewardAdReady();                                              // true
  static bool ShowRewardingAd(std::string_view location, std::function<void()> onComplete);  // false, never rewards
  static bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction);  // continues at once
  static bool ShouldShowPrivacySettings();                                    // false
  static void ShowPrivacySettings(std::function<void()> PrivacySettingsClosedAction);  // nothing
  static void ShowPrivacyPolicy();
  static void ShowTermsOfUse();
  static bool ShowBanners();                  // false
  static bool HideBanners();                  // false
  static bool IsConnectedToTheInternet();     // true
  static bool OnBackPressed();                // true
  static bool ArePersonalizedAdsAccepted();   // false
  static bool ShouldShowAgeGate();            // false
  static void SetAge(int age);
  static void SetPrivacyConsent(bool accepted);
  static void ForgetUser();
  static void ShowRateUsPopup();
  static void ClickRateUsButton();
  static void LogAppsFlyerEvent(std::string_view eventName);
  static void AddBreadCrumb(std::string_view crumb);

  // The platform's pause (true) or resume (false) request for the game music.
  void HandlePauseGameMusic(bool pause);
};
