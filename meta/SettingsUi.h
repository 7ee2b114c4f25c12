#pragma once
// The settings screen: the haptics, music and sound-effects toggles (saved in the player's
// progress), the privacy links, and by distribution channel a contact panel ("vivo", "vivosd")
// or a contact line ("oppo") with the publisher's e-mail address.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class PrivacySettingsManager;

class SettingsUi : public eng::ComponentOf<SettingsUi> {
 public:
  static constexpr const char* MSG_PLACEMENT = "load_msg";
  // The publisher configuration key of the contact address.
  static constexpr const char* EMAIL_KEY = "Email";
  // Localisation key of the contact panel's text; {0} is the contact address.
  static constexpr const char* CONTACT_FORMAT_KEY = "settings_contact_text";

  eng::Event<> OnBackClicked;

  eng::Ref<eng::GameObject> img_hapticsActive;
  eng::Ref<eng::GameObject> img_soundActive;
  eng::Ref<eng::GameObject> img_sfxActive;
  eng::Ref<eng::Button> privacyPolicy;
  eng::Ref<eng::Button> privacySettings;
  eng::Ref<eng::GameObject> m_fkPanel;
  eng::Ref<eng::Button> m_fkBtn;
  eng::Ref<eng::Text> oppoText;
  eng::Ref<eng::Text> vivoText;
  eng::Ref<eng::Button> btnHaptics;
  // Sets up the privacy buttons while the screen is open (may be null).
  eng::Ref<PrivacySettingsManager> privacy;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateHaptics();
  void UpdateSound();
  void UpdateSFX();

  // Button bindings.
  void HapticsToggle();
  void SoundToggle();
  void SFXToggle();
  void ShowPrivacySettings();
  void ShowPrivacyPolicy();
  void ShowTermsOfUse();
  void ShowFKPanel(bool isActive);
  void OnBackButtonClicked() { OnBackClicked(); }

  // The contact panel's text for an address.
  static std::string ContactText(const std::string& email);

 private:
  void ShowContact();
};
