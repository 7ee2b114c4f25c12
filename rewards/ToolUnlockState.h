#pragma once
// The tool unlock phase passes at once: new filers, stickers and machines are not announced
// after a level.
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;

class ToolUnlockState : public eng::ComponentOf<ToolUnlockState, State> {
 public:
  ConfirmationUi* mConfirmationUi = nullptr;
  eng::GameObject* mToolUnlockUi = nullptr;  // kept hidden

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  RewardPhasesControl* mRewardPhasesControl = nullptr;
};
