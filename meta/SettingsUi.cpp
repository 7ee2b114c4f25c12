#include "meta/SettingsUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "progress/Progress.h"
#include "services/CoreManager.h"
#include "services/DNVelaManager.h"
#include "services/PrivacySettingsManager.h"
#include "services/ZephManager.h"

namespace {

void Show(eng::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void SettingsUi::Awake() {
  Progress& p = Progress::Instance();
  p.OnHapticsChanged.Add(this, &SettingsUi::UpdateHaptics);
  p.OnSoundChanged.Add(this, &SettingsUi::UpdateSound);
  p.OnSFXChanged.Add(this, &SettingsUi::UpdateSFX);
  // The events report later changes only, so the images are set once by hand from the saved
  // values.
  UpdateHaptics();
  UpdateSound();
  UpdateSFX();
}

void SettingsUi::OnEnable() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnShowMSG(MSG_PLACEMENT);
  ShowContact();
  if (privacy) privacy->Show();
}

void SettingsUi::OnDisable() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnHideMSG(MSG_PLACEMENT);
  if (privacy) privacy->Hide();
  // Nothing in OnEnable closes the panel, so it is closed here and the screen reopens without it.
  Show(m_fkPanel, false);
}

// The contact button in the vivo channels, the contact line in the oppo channel, nothing
// elsewhere (and nothing without the publisher facade).
void SettingsUi::ShowContact() {
  DNVelaManager* vela = DNVelaManager::instance();
  // Without the facade the condition is false, so the button is hidden and not left as the scene
  // had it.
  Show(m_fkBtn, vela && (vela->GetChannel("vivo") || vela->GetChannel("vivosd")));
  const bool oppo = vela && vela->GetChannel("oppo");
  if (oppo && oppoText) oppoText->text = CoreManager::getConfigOrloValue(EMAIL_KEY);
  Show(oppoText, oppo);
}

void SettingsUi::UpdateHaptics() { Show(img_hapticsActive, Progress::Instance().HapticsStatus()); }
void SettingsUi::UpdateSound() { Show(img_soundActive, Progress::Instance().SoundStatus()); }
void SettingsUi::UpdateSFX() { Show(img_sfxActive, Progress::Instance().SFXStatus()); }

void SettingsUi::HapticsToggle() {
  Progress& p = Progress::Instance();
  // No image is touched here: UpdateHaptics follows from the change event, as for the other two
  // toggles.
  p.SetHapticsStatus(!p.HapticsStatus());
}

void SettingsUi::SoundToggle() {
  Progress& p = Progress::Instance();
  p.SetSoundStatus(!p.SoundStatus());
}

void SettingsUi::SFXToggle() {
  Progress& p = Progress::Instance();
  p.SetSFXStatus(!p.SFXStatus());
}

void SettingsUi::ShowPrivacySettings() { ZephManager::ShowPrivacySettings(nullptr); }
void SettingsUi::ShowPrivacyPolicy() { CoreManager::OpenPrivacyPolicy(); }
void SettingsUi::ShowTermsOfUse() { CoreManager::OpenUserAgreementByWeb(); }

void SettingsUi::ShowFKPanel(bool isActive) {
  Show(m_fkPanel, isActive);
  if (vivoText) vivoText->text = ContactText(CoreManager::getConfigOrloValue(EMAIL_KEY));
}

std::string SettingsUi::ContactText(const std::string& email) {
  const LocalizationManager* texts = LocalizationManager::instance();
  std::string text = texts ? texts->GetLocalizedValue(CONTACT_FORMAT_KEY) : std::string();
  const auto at = text.find("{0}");
  if (at == std::string::npos) return email;  // no table yet: the address alone still helps
  return text.replace(at, 3, email);
}
