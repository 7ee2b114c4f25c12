#include "services/PrivacySettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ServicesSettings.h"
#include "services/WebPageOpener.h"
#include "services/ZephManager.h"

namespace {

void Show(eng::Button* b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}

bool CoreReady() {
  // A missing manager counts as not ready, so the wait goes on instead of reading through null.
  const ZephManager* core = ZephManager::Instance();
  return core && core->isCoreInitialized;
}

}  // namespace

void PrivacySettingsManager::Awake() {
  const ServicesSettings& settings = ServicesSettings::Current();
  // An address set on the component wins; the settings fill in an empty one.
  if (termsOfUseURL.empty()) termsOfUseURL = settings.userAgreementUrl;
  if (privacyPolicyURL.empty()) privacyPolicyURL = settings.privacyPolicyUrl;
}

void PrivacySettingsManager::Show() {
  if (!isLive()) {
    ++pendingShows_;
    return;
  }
  StartCoroutine(WaitForCore());
}

void PrivacySettingsManager::OnEnable() {
  // One coroutine per counted Show: two early calls add the click actions twice, just as two live
  // calls would.
  for (; pendingShows_ > 0; --pendingShows_) StartCoroutine(WaitForCore());
}

eng::Coroutine PrivacySettingsManager::WaitForCore() {
  co_await eng::WaitUntil{[] { return CoreReady(); }};
  ToggleButtons();
}

void PrivacySettingsManager::ToggleButtons() {
  // The leading :: on the next lines picks the free helper; inside this class a plain Show names
  // the member, which takes no arguments.
  const bool dialog = ZephManager::ShouldShowPrivacySettings();
  ::Show(btnPrivacySettings, dialog);
  ::Show(btnTermsOfUse, !dialog);
  ::Show(btnPrivacyPolicy, !dialog);
  if (btnPrivacyPolicy) btnPrivacyPolicy->onClick.Add(this, [this] { OpenBrowser(privacyPolicyURL); });
  if (btnTermsOfUse) btnTermsOfUse->onClick.Add(this, [this] { OpenBrowser(termsOfUseURL); });
  if (btnPrivacySettings) btnPrivacySettings->onClick.Add(this, &PrivacySettingsManager::OnPrivacySettingsButtonClick);
}

void PrivacySettingsManager::Hide() {
  // Drops requests not yet started, so a later OnEnable does not set the buttons up for a panel
  // already closed.
  pendingShows_ = 0;
  for (eng::Button* b : {btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings}) {
    if (b) b->onClick.RemoveAll(this);
  }
}

void PrivacySettingsManager::OnPrivacySettingsButtonClick() { ZephManager::ShowPrivacySettings(nullptr); }

void PrivacySettingsManager::OpenBrowser(const std::string& url) { WebPageOpener::Open(url, "web page"); }
