#include "hub/HubState.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/ConfirmationUi.h"
#include "framework/GameFlow.h"
#include "framework/PopupManager.h"

void HubState::Awake() { mGameFlow = GetComponent<GameFlow>(); }

void HubState::OnEnter() {
  for (eng::GameObject* shown : {hubScenery, hubScreen}) {
    if (shown) shown->SetActive(true);
  }
}

void HubState::OnExit() {
  for (eng::GameObject* shown : {hubScreen, hubScenery}) {
    if (shown) shown->SetActive(false);
  }
}

bool HubState::OnBackButtonPressed() {
  PopupManager* popups = PopupManager::Instance();
  if (popups && popups->OnBackButtonPressed()) return true;
  if (mConfirmationUi) {
    mConfirmationUi->ShowConfirmation(
        [this] {
          if (PopupManager* p = PopupManager::Instance()) p->PopPopup();
          StopPlay();
        },
        [] {
          if (PopupManager* p = PopupManager::Instance()) p->PopPopup();
        });
  }
  return true;
}

void HubState::StopPlay() {
  eng::Debug::Log("ZP_DEBUG:: Hub: the player closed the salon");
  runtime().Quit();
}

void HubState::RemapReferences(const eng::ObjectRemap& remap) {
  remap(hubScreen);
  remap(hubScenery);
  remap(mConfirmationUi);
}
