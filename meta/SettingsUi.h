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

  eng::GameObject* img_hapticsActive = nullptr;
  eng::GameObject* img_soundActive = nullptr;
  eng::GameObject* img_sfxActive = nullptr;
  eng::Button* privacyPolicy = nullptr;
  eng::Button* privacySettings = nullptr;
  eng::GameObject* m_fkPanel = nullptr;
  eng::Button* m_fkBtn = nullptr;
  eng::Text* oppoText = nullptr;
  eng::Text* vivoText = nullptr;
  eng::Button* btnHaptics = nullptr;
  // Sets up the privacy buttons while the screen is open (may be null).
  PrivacySettingsManager* privacy = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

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
