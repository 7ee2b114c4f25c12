#include "level/GameplayState.h"

#include "framework/GameFlow.h"

void GameplayState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void GameplayState::OnEnter() {
  if (playScreen) playScreen->SetActive(true);
}

void GameplayState::OnExit() {
  if (playScreen) playScreen->SetActive(false);
}
