#include "rewards/ToolUnlockState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rewards/RewardPhasesControl.h"

void ToolUnlockState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  if (mToolUnlockUi) mToolUnlockUi->SetActive(false);
}

void ToolUnlockState::OnEnter() {
  if (mRewardPhasesControl) mRewardPhasesControl->_OnPhaseComplete();
}

void ToolUnlockState::OnExit() {
  if (mToolUnlockUi) mToolUnlockUi->SetActive(false);
}

bool ToolUnlockState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

void ToolUnlockState::RemapReferences(const eng::ObjectRemap& remap) {
  remap(mConfirmationUi);
  remap(mToolUnlockUi);
}
