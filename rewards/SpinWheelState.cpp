#include "rewards/SpinWheelState.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "rewards/RewardPhasesControl.h"
#include "services/AbTest.h"

void SpinWheelState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  if (mSpinWheelUi) mSpinWheelUi->SetActive(false);
}

// From level 6 on the next wheel is the next level of the form 4k + 1 (9, 13, 17, ...), so a
// schedule left behind by the wrap after the last level, or by a damaged store, catches up.
bool SpinWheelState::TakeScheduledSpin(int level) {
  eng::Preferences& prefs = eng::Runtime::Current().prefs();
  eng::Debug::Log(std::to_string(level));
  if (level >= 6) {
    int i = 0;
    while (i < 8 && (level + i) % kSpinEvery != 1) ++i;
    eng::Debug::Log("NEXT SPIN WHEEL :: " + std::to_string(level + i));
    prefs.SetInt(NEXT_SPIN_KEY, level + i);
  }
  const int next = prefs.GetInt(NEXT_SPIN_KEY, kFirstSpinLevel);
  if (level != next) return false;
  prefs.SetInt(NEXT_SPIN_KEY, next + kSpinEvery);
  return true;
}

void SpinWheelState::OnEnter() {
  AbTest* flags = AbTest::inst();
  if (!flags || !flags->spinWheel || !TakeScheduledSpin(Progress::Instance().CurrentLevel())) {
    if (mRewardPhasesControl) mRewardPhasesControl->_OnPhaseComplete();
    return;
  }
  if (mSpinWheelUi) mSpinWheelUi->SetActive(true);
}

void SpinWheelState::OnExit() {
  if (mSpinWheelUi) mSpinWheelUi->SetActive(false);
}

