#include "hub/ItemsState.h"

#include "framework/GameFlow.h"

void ItemsState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void ItemsState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void ItemsState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool ItemsState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
