#include "content/meta/SettingsScreenBuilder.h"

#include <string>

#include "content/meta/MetaScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MetaScreenNames.h"
#include "meta/SettingsUi.h"
#include "services/PrivacySettingsManager.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

const eng::Color kSwitchOff = eng::mathf::Rgb(214, 204, 222);

struct ToggleRow {
  eng::Button* button = nullptr;
  eng::GameObject* on = nullptr;
};

// A row with its caption and a switch: grey "off" track, with the mint "on" look drawn over it
// while the setting is on.
ToggleRow BuildToggle(eng::GameObject* card, const std::string& name, const std::string& markName,
                      const std::string& key, float y) {
  // The plain name goes to the track, which carries the button; the row around it is name + "Row".
  // Keep this in mind when looking an object up by name.
  ToggleRow r;
  eng::Image* row = ui::Panel(card, name + "Row", {kTop, {920, 170}, {0, y}}, meta_ui::kEntryCard, 48.0f);
  row->raycastTarget = false;
  eng::Text* caption = ui::LocalizedLabel(row->gameObject(), "Caption", key, 58, kPlum, {kLeft, {520, 100}, {300, 0}}, true);
  caption->alignment = eng::TextAnchor::MiddleLeft;
  eng::Image* track = ui::Panel(row->gameObject(), name, {kRight, {260, 120}, {-170, 0}}, kSwitchOff, 60.0f);
  r.button = track->gameObject()->AddComponent<eng::Button>();
  ui::Circle(track->gameObject(), "Knob", {kLeft, {100, 100}, {60, 0}}, kWhite)->raycastTarget = false;
  ui::LocalizedLabel(track->gameObject(), "Off", "settings_off", 40, kLavender, {kRight, {130, 80}, {-75, 0}}, true);
  // The same size as the track and with its own knob and label, so it hides the whole "off" look.
  // Flipping the switch therefore takes no more than activating or deactivating this one object.
  eng::Image* on = ui::Panel(track->gameObject(), markName, {kCenter, {260, 120}, {0, 0}}, kMint, 60.0f);
  on->raycastTarget = false;
  ui::Circle(on->gameObject(), "Knob", {kRight, {100, 100}, {-60, 0}}, kWhite)->raycastTarget = false;
  ui::LocalizedLabel(on->gameObject(), "On", "settings_on", 40, kWhite, {kLeft, {130, 80}, {75, 0}}, true);
  r.on = on->gameObject();
  return r;
}

eng::Button* LinkButton(eng::GameObject* card, const std::string& name, const std::string& key, float x, float y) {
  return ui::Button(card, name, key, {kTop, {440, 130}, {x, y}}, kLavender, true, 46);
}

void BuildContactPanel(eng::GameObject* root, SettingsUi& ui) {
  // Fills the 1080 x 1920 area and, unlike the rows and cards, does not turn its raycast target
  // off, so it can catch taps meant for the settings behind it.
  eng::Image* dim = ui::Panel(root, "FeedbackPanel", {kCenter, {1080, 1920}, {0, 0}}, kDim, 0.0f);
  eng::Image* card = ui::Panel(dim->gameObject(), "Card", {kCenter, {900, 620}, {0, 60}}, eng::mathf::Rgb(255, 250, 252), 64.0f);
  ui::LocalizedLabel(card->gameObject(), "Title", "settings_contact", 64, kPlum, {kTop, {800, 100}, {0, -80}}, true);
  ui.vivoText = ui::Label(card->gameObject(), "Text", "", 44, kPlum, {kCenter, {800, 300}, {0, 0}});
  eng::Button* close = ui::Button(card->gameObject(), "FeedbackClose", "settings_close", {kBottom, {380, 130}, {0, 100}},
                                  kPink, true, 54);
  // The lambda holds a reference to the component itself, not to this function's parameter, so it
  // stays valid after the return for as long as the SettingsUi lives.
  close->onClick.Add(&ui, [&ui] { ui.ShowFKPanel(false); });
  ui.m_fkPanel = dim->gameObject();
  ui.m_fkPanel->SetActive(false);
}

}  // namespace

SettingsScreen BuildSettingsScreen(eng::GameObject* canvas) {
  meta_ui::Sheet sheet = meta_ui::BuildSheet(canvas, settings_screen::kScreen, "hub_settings");
  SettingsScreen s;
  s.root = sheet.root;
  SettingsUi& ui = *s.root->AddComponent<SettingsUi>();

  eng::Image* card = ui::Panel(s.root, "SettingsCard", {kTop, {1000, 960}, {0, -760}}, kCard, 64.0f);
  card->raycastTarget = false;
  eng::GameObject* c = card->gameObject();
  const ToggleRow haptics = BuildToggle(c, settings_screen::kHaptics, settings_screen::kHapticsOn, "settings_haptics", -120);
  // The record's "effects" flag is the background loop and its "sound" flag the one-shot
  // sounds, so the music row drives the former and the sound-effects row the latter.
  const ToggleRow sfx = BuildToggle(c, settings_screen::kSfx, settings_screen::kSfxOn, "settings_music", -310);
  const ToggleRow sound = BuildToggle(c, settings_screen::kSound, settings_screen::kSoundOn, "settings_sfx", -500);
  ui.btnHaptics = haptics.button;
  ui.img_hapticsActive = haptics.on;
  ui.img_soundActive = sound.on;
  ui.img_sfxActive = sfx.on;
  haptics.button->onClick.Add(&ui, &SettingsUi::HapticsToggle);
  sound.button->onClick.Add(&ui, &SettingsUi::SoundToggle);
  sfx.button->onClick.Add(&ui, &SettingsUi::SFXToggle);

  // The privacy buttons: set up by the privacy manager while the screen is open.
  auto* privacy = c->AddComponent<PrivacySettingsManager>();
  privacy->btnPrivacyPolicy = LinkButton(c, "PrivacyPolicyButton", "settings_privacy_policy", -235, -700);
  privacy->btnTermsOfUse = LinkButton(c, "TermsOfUseButton", "settings_terms", 235, -700);
  privacy->btnPrivacySettings = LinkButton(c, "PrivacySettingsButton", "settings_privacy_settings", 0, -700);
  privacy->btnPrivacySettings->gameObject()->SetActive(false);
  ui.privacy = privacy;
  ui.privacyPolicy = privacy->btnPrivacyPolicy;
  ui.privacySettings = privacy->btnPrivacySettings;

  ui.m_fkBtn = ui::Button(c, "FeedbackButton", "settings_contact", {kTop, {500, 130}, {0, -840}}, kPeach, true, 50);
  ui.m_fkBtn->onClick.Add(&ui, [&ui] { ui.ShowFKPanel(true); });
  ui.m_fkBtn->gameObject()->SetActive(false);
  ui.oppoText = ui::Label(c, "ContactLine", "", 42, kLavender, {kTop, {900, 80}, {0, -840}});
  ui.oppoText->gameObject()->SetActive(false);

  sheet.back->onClick.Add(&ui, &SettingsUi::OnBackButtonClicked);
  BuildContactPanel(s.root, ui);
  s.ui = &ui;
  return s;
}
