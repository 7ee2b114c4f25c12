#include "content/rewards/RewardSceneWiring.h"

#include "content/rewards/RewardScreens.h"
#include "content/salon/SalonStage.h"
#include "content/scenes/MainScreens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "rewards/CelebrationState.h"
#include "rewards/ItemUnlockState.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/ScoringState.h"
#include "rewards/ScoringUi.h"
#include "rewards/SpinWheelState.h"
#include "rewards/SpinWheelUi.h"
#include "rewards/TipJarState.h"
#include "rewards/TipJarUi.h"
#include "rewards/ToolUnlockState.h"

namespace {

// The coin of the header's counter; the header itself when its coin is missing.
eng::GameObject* CoinTarget(eng::GameObject* header) {
  // Without a header the target is null, and that null is passed on to the coin flights of the
  // scoring and tip jar screens.
  if (!header) return nullptr;
  eng::Transform* coin = header->transform().Find("CoinPill/Coin");
  return coin ? coin->gameObject() : header;
}

void AddPhaseStates(eng::GameObject* object, const RewardScreens& s, const MainScreens& screens,
                    const SalonStage& stage, eng::GameObject* hand) {
  auto* celebration = object->AddComponent<CelebrationState>();
  celebration->mConfirmationUi = screens.confirmation;
  celebration->mCelebrationUi = s.celebration;
  celebration->txt_response = s.reaction;
  celebration->btn_next = s.nextButton;
  celebration->allFingersStep = hand;
  celebration->coinsObj = screens.header;
  celebration->mainCamera = stage.mainCamera;
  celebration->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Celebration");
  auto* scoring = object->AddComponent<ScoringState>();
  scoring->mConfirmationUi = screens.confirmation;
  scoring->mScoringUi = s.scoring;
  scoring->allFingersStep = hand;
  scoring->cameraFlash = s.cameraFlash;
  scoring->mainCamera = stage.mainCamera;
  object->AddComponent<ItemUnlockState>()->mConfirmationUi = screens.confirmation;
  object->AddComponent<ToolUnlockState>()->mConfirmationUi = screens.confirmation;
  auto* tipJar = object->AddComponent<TipJarState>();
  tipJar->mConfirmationUi = screens.confirmation;
  tipJar->mTipJarUi = s.tipJar;
  object->AddComponent<SpinWheelState>()->mSpinWheelUi = s.wheel;
}

}  // namespace

RewardPhasesControl* BuildRewardPhases(eng::GameObject* object, const MainScreens& screens, const SalonStage& stage,
                                       eng::GameObject* allFingersHand, PlayPhasesControl* playPhases,
                                       CameraManager* cameras) {
  RewardScreens s = BuildRewardScreens(screens.canvas, CoinTarget(screens.header));
  // Just below the coin header, so the coins fly into a counter drawn over the screens.
  if (screens.header) s.root->transform().SetSiblingIndex(screens.header->transform().GetSiblingIndex());
  AddPhaseStates(object, s, screens, stage, allFingersHand);
  if (playPhases) {
    auto* celebration = object->GetComponent<CelebrationState>();
    celebration->workHand.push_back(playPhases->mainHand);
    auto* polishing = playPhases->gameObject()->GetComponent<PolishingState>();
    if (polishing && polishing->stencilStep) {
      for (eng::Transform* child : polishing->stencilStep->transform().children())
        celebration->workTable.push_back(child->gameObject());
    }
  }
  auto* control = object->AddComponent<RewardPhasesControl>();
  control->mConfirmationUi = screens.confirmation;
  control->mRewardUi = s.root;
  control->cameraManager = cameras;
  if (auto* next = s.nextButton->GetComponent<eng::Button>()) {
    next->onClick.Add(control, &RewardPhasesControl::ShowPostLevelInterstitial);
  }
  s.scoringUi->_playPhasesControl = playPhases;
  s.scoringUi->_rewardPhasesControl = control;
  s.tipJarUi->_rewardPhasesControl = control;
  s.wheelUi->_rewardPhasesControl = control;
  return control;
}
