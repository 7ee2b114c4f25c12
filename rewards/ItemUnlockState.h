#pragma once
// The item unlock phase passes at once: new nail shapes and powders are not announced after a
// level (the score screen shows how close the next one is).
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;

class ItemUnlockState : public eng::ComponentOf<ItemUnlockState, State> {
 public:
  ConfirmationUi* mConfirmationUi = nullptr;
  eng::GameObject* mItemUnlockUi = nullptr;  // kept hidden

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  RewardPhasesControl* mRewardPhasesControl = nullptr;
};
