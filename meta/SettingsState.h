#pragma once
// The settings screen, reached from the salon front; Back (or the back key) returns there with
// the camera's default blend set to a cut.
#include "framework/ScreenState.h"

class SettingsUi;

class SettingsState : public eng::ComponentOf<SettingsState, ScreenState> {
 public:
  eng::Ref<SettingsUi> mSettingsUi;
  eng::Ref<eng::GameObject> mainCamera;  // carries the camera brain

  void Awake() override;
  bool OnBackButtonPressed() override;

  void GoBack();
};
