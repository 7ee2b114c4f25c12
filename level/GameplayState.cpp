#include "level/GameplayState.h"

#include "framework/GameFlow.h"

void GameplayState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void GameplayState::OnEnter() {
  for (eng::GameObject* shown : {playScenery, playScreen}) {
    if (shown) shown->SetActive(true);
  }
}

void GameplayState::OnExit() {
  for (eng::GameObject* shown : {playScreen, playScenery}) {
    if (shown) shown->SetActive(false);
  }
}
