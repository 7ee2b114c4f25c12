#include "meta/SalonState.h"

#include "framework/GameFlow.h"

void SalonState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void SalonState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void SalonState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool SalonState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
