/*
 * Switches the screen object on and off with the state; the back key asks GameFlow for the Hub
 * state and counts as handled even without a GameFlow.
 */
#include "framework/ScreenState.h"

#include "framework/GameFlow.h"

void ScreenState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void ScreenState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void ScreenState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool ScreenState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
