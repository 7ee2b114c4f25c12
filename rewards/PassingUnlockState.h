#pragma once
// What the item and tool unlock phases share: the phase passes at once (nothing new is
// announced after a level), its screen stays hidden, and the back key asks whether to quit.
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;

class PassingUnlockState : public State {
 public:
  ConfirmationUi* mConfirmationUi = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  // The phase's own screen (kept hidden) and its debug line on entering (none when null).
  virtual eng::GameObject* unlockUi() const = 0;
  virtual const char* enterLine() const = 0;

 private:
  RewardPhasesControl* mRewardPhasesControl = nullptr;
};
