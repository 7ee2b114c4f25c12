#pragma once
// The score phase: the camera cuts to the hand and the customer, the flash goes off and the
// score screen opens (it does the rest). On leaving, the hand is put away and the camera blends
// back to the work view.
#include "framework/State.h"

class ConfirmationUi;
class RewardPhasesControl;
class ScoringUi;

class ScoringState : public eng::ComponentOf<ScoringState, State> {
 public:
  // The default camera blend after the score, as the level had it.
  static constexpr float kBlendAfter = 1.0f;
  static constexpr float kFlashSeconds = 0.5f;

  eng::Ref<ConfirmationUi> mConfirmationUi;
  eng::Ref<eng::GameObject> mScoringUi;  // carries ScoringUi
  eng::Ref<eng::GameObject> allFingersStep;
  eng::Ref<eng::GameObject> cameraFlash;
  eng::Ref<eng::GameObject> mainCamera;  // carries the camera brain

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

  ScoringUi* scoringUi() const;

 private:
  void SetDefaultBlend(float seconds);

  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
};
