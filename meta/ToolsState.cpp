#include "meta/ToolsState.h"

#include "framework/GameFlow.h"

void ToolsState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void ToolsState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void ToolsState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool ToolsState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
