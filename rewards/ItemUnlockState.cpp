#include "rewards/ItemUnlockState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rewards/RewardPhasesControl.h"

void ItemUnlockState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  if (mItemUnlockUi) mItemUnlockUi->SetActive(false);
}

void ItemUnlockState::OnEnter() {
  eng::Debug::Log("---> Item state");
  if (mRewardPhasesControl) mRewardPhasesControl->_OnPhaseComplete();
}

void ItemUnlockState::OnExit() {
  if (mItemUnlockUi) mItemUnlockUi->SetActive(false);
}

bool ItemUnlockState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

void ItemUnlockState::RemapReferences(const eng::ObjectRemap& remap) {
  remap(mConfirmationUi);
  remap(mItemUnlockUi);
}
