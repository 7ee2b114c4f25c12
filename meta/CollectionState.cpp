#include "meta/CollectionState.h"

#include "framework/GameFlow.h"

void CollectionState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void CollectionState::OnEnter() {
  if (screen) screen->SetActive(true);
}

void CollectionState::OnExit() {
  if (screen) screen->SetActive(false);
}

bool CollectionState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
