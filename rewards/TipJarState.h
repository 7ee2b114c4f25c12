#pragma once
// The tip jar closes a day: after the last level of each day (not after a VIP customer) the jar
// offers a 300-coin tip for a rewarded video; the player may also skip it.
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;

class TipJarState : public eng::ComponentOf<TipJarState, State> {
 public:
  eng::Ref<ConfirmationUi> mConfirmationUi;
  eng::Ref<eng::GameObject> mTipJarUi;  // carries TipJarUi

  // True when the level just finished was the last of its day (`level` is the counter after it).
  static bool ClosesADay(int level);

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

 private:
  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
};
