/*
 * Answers ad, privacy, rating and tracking calls with constants or no work, and keeps real logic
 * for claiming the single component, choosing the address of a policy page, and muting and
 * restoring sound around a music pause. The static calls need no live component: the two page
 * calls then fall back to the services settings. Sound switches have to be bound before a pause
 * arrives, or there is nothing to mute.
 */
#include "services/ZephManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "services/ServicesSettings.h"
#include "services/WebPageOpener.h"

namespace {
// Held by the current runtime and not by the component, so listeners can subscribe before a
// ZephManager exists and stay subscribed after it is destroyed.
struct ZephState {
  eng::Event<bool> onPauseGameMusic;
};
ZephState& State() { return eng::Runtime::Current().Singleton<ZephState>(); }

// Returns a reference to one of its arguments, so the result must be used within the calling
// expression; the temporaries passed by the page calls live until Open returns.
const std::string& LinkOr(const std::string& link, const std::string& fallback) {
  return link.empty() ? fallback : link;
}
}  // namespace

ZephManager* ZephManager::Instance() { return eng::OneInstance<ZephManager>::Get(); }

eng::Event<bool>& ZephManager::OnPauseGameMusic() { return State().onPauseGameMusic; }

void ZephManager::Awake() {
  // The first one stays; a second one takes its object with it.
  if (!eng::OneInstance<ZephManager>::Claim(this, eng::InstanceRule::KeepFirstObject)) return;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void ZephManager::Start() { isCoreInitialized = true; }

void ZephManager::OnDestroy() {
  eng::OneInstance<ZephManager>::Release(this);
}

bool ZephManager::IsRewardAdReady() { return true; }

bool ZephManager::ShowRewardingAd(std::string_view location, std::function<void()> /*onComplete*/) {
  // The plug-in layer has no ad network: the request is refused and no reward ever follows.
  eng::Debug::Log("ZephManager: no rewarded ad for \"" + std::string(location) + "\"");
  return false;
}

// The action runs before this returns, so code after the call already sees its effects.
bool ZephManager::ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction) {
  if (onContinueAction) {
    onContinueAction();
  } else {
    eng::Debug::LogError("ZephManager: ShowInterstitialAd(\"" + std::string(location) + "\") without a continue action");
  }
  return true;
}

bool ZephManager::ShouldShowPrivacySettings() { return false; }

void ZephManager::ShowPrivacySettings(std::function<void()> /*PrivacySettingsClosedAction*/) {}

void ZephManager::ShowPrivacyPolicy() {
  const ZephManager* self = Instance();
  WebPageOpener::Open(LinkOr(self ? self->PrivacyPolicyLink : std::string{}, ServicesSettings::Current().privacyPolicyUrl),
                      "privacy policy");
}

void ZephManager::ShowTermsOfUse() {
  const ZephManager* self = Instance();
  WebPageOpener::Open(LinkOr(self ? self->TermsOfUseLink : std::string{}, ServicesSettings::Current().userAgreementUrl),
                      "terms of use");
}

bool ZephManager::ShowBanners() { return false; }
bool ZephManager::HideBanners() { return false; }
bool ZephManager::IsConnectedToTheInternet() { return true; }
bool ZephManager::OnBackPressed() { return true; }
bool ZephManager::ArePersonalizedAdsAccepted() { return false; }
bool ZephManager::ShouldShowAgeGate() { return false; }
void ZephManager::SetAge(int /*age*/) {}
void ZephManager::SetPrivacyConsent(bool /*accepted*/) {}
void ZephManager::ForgetUser() {}
void ZephManager::ShowRateUsPopup() {}
void ZephManager::ClickRateUsButton() {}
void ZephManager::LogAppsFlyerEvent(std::string_view /*eventName*/) {}
void ZephManager::AddBreadCrumb(std::string_view /*crumb*/) {}

// With sound on and effects off, a pause stores true and false, then writes false to both. A
// second pause raises the event again but stores nothing, since reading now would give false for
// both. Resume writes true and false back; a resume without a pause only raises the event.
void ZephManager::HandlePauseGameMusic(bool pause) {
  OnPauseGameMusic().Invoke(pause);
  if (pause) {
    if (shoulHandlePauseGameMusic) return;  // already paused: keep the settings remembered first
    _SoundStatus = soundSwitch.read ? soundSwitch.read() : false;
    _SFXStatus = sfxSwitch.read ? sfxSwitch.read() : false;
    if (soundSwitch.write) soundSwitch.write(false);
    if (sfxSwitch.write) sfxSwitch.write(false);
    shoulHandlePauseGameMusic = true;
  } else if (shoulHandlePauseGameMusic) {
    if (soundSwitch.write) soundSwitch.write(_SoundStatus);
    if (sfxSwitch.write) sfxSwitch.write(_SFXStatus);
    shoulHandlePauseGameMusic = false;
  }
}
