#include "rewards/ScoringState.h"

#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/render/CameraBrain.h"
#include "framework/CameraManager.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/ScoringUi.h"

void ScoringState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  Show(mScoringUi, false);
}

// Does nothing when the camera object or its brain is missing.
void ScoringState::SetDefaultBlend(float seconds) {
  if (auto* brain = mainCamera ? mainCamera->GetComponent<eng::CameraBrain>() : nullptr) brain->defaultBlendTime = seconds;
}

void ScoringState::OnEnter() {
  // A zero blend time makes the camera cut instead of glide; OnExit has to restore it, or later
  // moves would cut too.
  SetDefaultBlend(0.0f);
  Show(mScoringUi, true);
  Show(cameraFlash, true);
  // The flash of the photo: white at once, then it fades away.
  if (auto* flash = cameraFlash ? cameraFlash->GetComponent<eng::Image>() : nullptr) {
    // Alpha is set back to 0.9 on each entry because the previous fade left it at 0.
    flash->color = eng::Color(1.0f, 1.0f, 1.0f, 0.9f);
    eng::Tweens::Fade(*flash, 0.0f, kFlashSeconds);
  }
}

void ScoringState::OnExit() {
  Show(allFingersStep, false);
  Show(mScoringUi, false);
  if (CameraManager* cameras = mRewardPhasesControl ? mRewardPhasesControl->cameraManager : nullptr) {
    cameras->EndScoringCam();
  }
  Show(cameraFlash, false);
  SetDefaultBlend(kBlendAfter);
  // Hides the stars, so the next score does not open with them already lit.
  if (ScoringUi* ui = scoringUi()) ui->DisableAnimation();
}

ScoringUi* ScoringState::scoringUi() const { return mScoringUi ? mScoringUi->GetComponent<ScoringUi>() : nullptr; }

bool ScoringState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

