#include "meta/SettingsState.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraBrain.h"
#include "framework/GameFlow.h"
#include "meta/SettingsUi.h"

void SettingsState::Awake() {
  ScreenState::Awake();
  if (screen) screen->SetActive(false);
  // Made with this state as owner: the subscription ends with it.
  if (mSettingsUi) mSettingsUi->OnBackClicked.Add(this, &SettingsState::GoBack);
}

bool SettingsState::OnBackButtonPressed() {
  GoBack();
  return true;
}

void SettingsState::GoBack() {
  // Set before the switch, so a camera change made during it already finds a blend time of zero.
  if (mainCamera) {
    if (auto* brain = mainCamera->GetComponent<eng::CameraBrain>()) brain->defaultBlendTime = 0.0f;
  }
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
}
