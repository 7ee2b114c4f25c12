#include "rewards/PassingUnlockState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rewards/RewardPhasesControl.h"

void PassingUnlockState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  if (unlockUi()) unlockUi()->SetActive(false);
}

void PassingUnlockState::OnEnter() {
  if (const char* line = enterLine()) eng::Debug::Log(line);
  // Kept last: the phase control can move on to later phases, and so leave this one, before the
  // call returns.
  if (mRewardPhasesControl) mRewardPhasesControl->_OnPhaseComplete();
}

void PassingUnlockState::OnExit() {
  if (unlockUi()) unlockUi()->SetActive(false);
}

bool PassingUnlockState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

