#pragma once
// What the item and tool unlock phases share: the phase passes at once (nothing new is
// announced after a level), its screen stays hidden, and the back key asks whether to quit.
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;

class PassingUnlockState : public State {
 public:
  eng::Ref<ConfirmationUi> mConfirmationUi;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

 protected:
  // The phase's own screen (kept hidden) and its debug line on entering (none when null).
  virtual eng::GameObject* unlockUi() const = 0;
  virtual const char* enterLine() const = 0;

 private:
  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
};
