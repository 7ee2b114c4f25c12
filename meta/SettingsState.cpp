#include "meta/SettingsState.h"

#include "framework/GameFlow.h"

void SettingsState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void SettingsState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void SettingsState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool SettingsState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
