#include "rewards/TipJarState.h"

#include "engine/core/GameObject.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "rewards/RewardPhasesControl.h"

void TipJarState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  if (mTipJarUi) mTipJarUi->SetActive(false);
}

// The counter has already moved past the finished level: it closed its day when the counter now
// stands on the first level of the next day. After the wrap past the last level the counter is 1,
// which opens no new day.
bool TipJarState::ClosesADay(int level) {
  return level == ProgressUtils::GetFirstLevelOfMilestone(ProgressUtils::GetMilestoneFromLevel(level - 1) + 1);
}

void TipJarState::OnEnter() {
  const Progress& p = Progress::Instance();
  // A VIP customer is played between two levels: her rewards are marked in progress by the time the
  // jar could show, and the day was already closed by the level before her.
  if (!ClosesADay(p.CurrentLevel()) || p.IS_VIP_LEVEL() || p.IS_VIP_PROGRESS()) {
    if (mRewardPhasesControl) mRewardPhasesControl->_OnPhaseComplete();
    return;
  }
  if (mTipJarUi) mTipJarUi->SetActive(true);
}

void TipJarState::OnExit() {
  if (mTipJarUi) mTipJarUi->SetActive(false);
}

bool TipJarState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

