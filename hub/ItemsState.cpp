#include "hub/ItemsState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/GameFlow.h"
#include "framework/PopupManager.h"

void ItemsState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void ItemsState::OnEnter() {
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->PushPopup(PopupId::Items);
  } else {
    eng::Debug::LogWarning("ItemsState: no popup manager, the items list cannot open");
  }
  if (coinsObj) coinsObj->SetActive(true);
}

void ItemsState::OnExit() {
  PopupManager* popups = PopupManager::Instance();
  if (popups && popups->OpenCount() > 0) popups->PopPopup();
}

// Leaving the state closes the popup, so the key always lands on the salon front.
bool ItemsState::OnBackButtonPressed() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  return true;
}
