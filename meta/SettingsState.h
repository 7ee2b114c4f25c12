#pragma once
// The settings screen, reached from the salon front; Back (or the back key) returns there with
// the camera's default blend set to a cut.
#include "framework/ScreenState.h"

class SettingsUi;

class SettingsState : public eng::ComponentOf<SettingsState, ScreenState> {
 public:
  SettingsUi* mSettingsUi = nullptr;
  eng::GameObject* mainCamera = nullptr;  // carries the camera brain

  void Awake() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  void GoBack();
};
