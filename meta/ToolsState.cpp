#include "meta/ToolsState.h"

#include "engine/core/GameObject.h"
#include "framework/GameFlow.h"
#include "meta/ToolsUi.h"

void ToolsState::Awake() {
  ScreenState::Awake();
  // Owned by this state: the subscription ends with it.
  if (mToolUi) mToolUi->OnBackClicked.Add(this, &ToolsState::GoBack);
}

void ToolsState::GoBack() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
}
