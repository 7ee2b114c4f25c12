#include "rewards/CelebrationState.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "framework/CameraManager.h"
#include "framework/HapticsManager.h"
#include "framework/LocalizationManager.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardScreenNames.h"
#include "services/DNVelaManager.h"

namespace {
// The customer's reactions, one picked per level.
constexpr const char* kReactionKeys[] = {"reward_reaction_1", "reward_reaction_2", "reward_reaction_3",
                                         "reward_reaction_4"};
}  // namespace

void CelebrationState::Awake() {
  mRewardPhasesControl = GetComponent<RewardPhasesControl>();
  Show(mCelebrationUi, false);
  if (!vibration) vibration = HapticsManager::Find();
}

void CelebrationState::OnEnter() {
  mHandShown = false;
  Show(allFingersStep, true);
  HandHeldUp.Invoke(true);
  for (eng::GameObject* object : workHand) Show(object, false);
  mPutAway.clear();
  for (eng::GameObject* object : workTable) {
    if (!object || !object->activeSelf()) continue;
    mPutAway.push_back(object);
    object->SetActive(false);
  }
  Show(mCelebrationUi, true);
  Show(txt_response, false);
  Show(btn_next, false);
  Show(coinsObj, false);
  if (vibration) vibration->HeavyImpact();
  PickReaction();
  StartCoroutine(ShowNextButton());
  if (CameraManager* cameras = mRewardPhasesControl ? mRewardPhasesControl->cameraManager : nullptr) {
    cameras->CelebrationScreen();
  }
  StartCoroutine(WaitForCamera());
}

void CelebrationState::PickReaction() {
  // The true argument includes inactive children, which matters because OnEnter has just hidden
  // this object.
  auto* text = txt_response ? txt_response->GetComponentInChildren<eng::Text>(true) : nullptr;
  LocalizationManager* loc = LocalizationManager::instance();
  if (!text || !loc) return;
  const int pick = runtime().random().Range(0, static_cast<int>(std::size(kReactionKeys)));
  text->text = loc->GetLocalizedValue(kReactionKeys[pick]);
}

eng::Coroutine CelebrationState::ShowNextButton() {
  co_await eng::WaitForSeconds{kNextDelay};
  Show(txt_response, true);
  Show(btn_next, true);
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnShowMSG(MSG_PLACEMENT);
  co_await eng::WaitForSeconds{kPulseDelay};
  if (auto* animator = txt_response ? txt_response->GetComponent<eng::Animator>() : nullptr) {
    animator->SetBool(reward_animation::kPulsate, true);
  }
}

// The brain starts its blend to the celebration view on the next frame; the hand counts as
// shown when the blend is over.
eng::Coroutine CelebrationState::WaitForCamera() {
  co_await eng::NextFrame{};
  auto* brain = mainCamera ? mainCamera->GetComponent<eng::CameraBrain>() : nullptr;
  const double giveUpAt = time().time + kLongestCameraMove;
  while (brain && brain->isBlending() && time().time < giveUpAt) co_await eng::NextFrame{};
  mHandShown = true;
  if (AudioController* audio = AudioController::instance(); audio && audioClip) audio->PlayAudio2(audioClip);
  eng::Debug::Log("ZP_DEBUG:: CelebrationState: the finished hand is in view");
  HandShown.Invoke();
}

void CelebrationState::OnExit() {
  StopAllCoroutines();
  Show(mCelebrationUi, false);
  Show(coinsObj, true);
  for (eng::GameObject* object : mPutAway) Show(object, true);
  mPutAway.clear();
  HandHeldUp.Invoke(false);
  if (CameraManager* cameras = mRewardPhasesControl ? mRewardPhasesControl->cameraManager : nullptr) {
    cameras->EndCelebrationCam();
  }
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnHideMSG(MSG_PLACEMENT);
  if (auto* animator = txt_response ? txt_response->GetComponent<eng::Animator>() : nullptr) {
    animator->SetBool(reward_animation::kPulsate, false);
  }
  Show(txt_response, false);
  Show(btn_next, false);
}

bool CelebrationState::OnBackButtonPressed() { return RewardPhasesControl::AskToQuit(mConfirmationUi); }

