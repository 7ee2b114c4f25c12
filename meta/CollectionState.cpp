#include "meta/CollectionState.h"

#include "engine/core/GameObject.h"
#include "framework/GameFlow.h"
#include "meta/CollectionUi.h"

void CollectionState::Awake() {
  ScreenState::Awake();
  if (screen) screen->SetActive(false);
  // Owned by this state: the subscription ends with it.
  if (mCollectionUi) mCollectionUi->OnBackClicked.Add(this, &CollectionState::GoBack);
}

// Also subscribed to OnBackClicked in Awake; without a GameFlow it does nothing.
void CollectionState::GoBack() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
}
