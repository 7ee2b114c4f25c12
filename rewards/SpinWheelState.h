#pragma once
// The prize wheel, the last reward phase: every fourth level (when the wheel is switched on) the
// player spins it. The schedule lives in the preferences store: "firstTimeSpinWheel" is the level
// at which the wheel shows next.
#include "framework/State.h"

class RewardPhasesControl;

class SpinWheelState : public eng::ComponentOf<SpinWheelState, State> {
 public:
  static constexpr const char* NEXT_SPIN_KEY = "firstTimeSpinWheel";
  static constexpr int kFirstSpinLevel = 5;
  static constexpr int kSpinEvery = 4;

  eng::Ref<eng::GameObject> mSpinWheelUi;  // carries SpinWheelUi

  // Whether the wheel shows at this level counter; moves the stored schedule on as it decides.
  static bool TakeScheduledSpin(int level);

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
};
