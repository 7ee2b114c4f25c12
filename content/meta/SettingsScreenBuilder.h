#pragma once
// The settings screen: three toggle rows (haptics, music, sound effects), the privacy links,
// the contact button and panel, the contact line, and the back button.
namespace eng {
class GameObject;
}
class SettingsUi;

struct SettingsScreen {
  eng::GameObject* root = nullptr;
  SettingsUi* ui = nullptr;
};

SettingsScreen BuildSettingsScreen(eng::GameObject* canvas);
