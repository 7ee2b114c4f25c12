#include "rewards/RewardPhasesControl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/ConfirmationUi.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "rewards/CelebrationState.h"
#include "rewards/ItemUnlockState.h"
#include "rewards/ScoringState.h"
#include "rewards/SpinWheelState.h"
#include "rewards/TipJarState.h"
#include "rewards/ToolUnlockState.h"
#include "services/DNVelaManager.h"

void RewardPhasesControl::Awake() {
  mRewardPhasesStateMachine = StateMachine<RewardPhase>({
      {RewardPhase::Celebration, GetComponent<CelebrationState>()},
      {RewardPhase::Scoring, GetComponent<ScoringState>()},
      {RewardPhase::ItemUnlock, GetComponent<ItemUnlockState>()},
      {RewardPhase::ToolUnlock, GetComponent<ToolUnlockState>()},
      {RewardPhase::TipJar, GetComponent<TipJarState>()},
      {RewardPhase::SpinWheel, GetComponent<SpinWheelState>()},
  });
  if (mRewardUi) mRewardUi->SetActive(false);
}

void RewardPhasesControl::OnEnter() {
  eng::Debug::Log("ZP_DEBUG:: RewardPhasesControl: OnEnter");
  if (mRewardUi) mRewardUi->SetActive(true);
  mPhaseCursor = 0;
  BeginNextPhase();
}

void RewardPhasesControl::OnExit() { eng::Debug::Log("ZP_DEBUG:: RewardPhasesControl: OnExit"); }

void RewardPhasesControl::BeginNextPhase() {
  const RewardPhase phase = PHASES.at(mPhaseCursor);
  eng::Debug::Log(std::string("ZP_DEBUG:: RewardPhasesControl: BeginNextPhase -> PHASES[mPhaseCursor] = ") +
                  EnumName(phase));
  mRewardPhasesStateMachine.SwitchState(phase);
}

void RewardPhasesControl::_OnPhaseComplete() {
  eng::Debug::Log("ZP_DEBUG:: RewardPhasesControl: _OnPhaseComplete -> mPhaseCursor = " + std::to_string(mPhaseCursor) +
                  ", PHASES.Length = " + std::to_string(PHASES.size()));
  // A late report after the chain has ended (a button pressed twice in one frame) changes nothing.
  if (!mRewardPhasesStateMachine.GetCurrentState()) {
    eng::Debug::LogWarning("RewardPhasesControl: a phase reported completion after the rewards ended; ignored");
    return;
  }
  ++mPhaseCursor;
  if (mPhaseCursor >= static_cast<int>(PHASES.size())) {
    if (mRewardUi) mRewardUi->SetActive(false);
    mRewardPhasesStateMachine.Reset();
    OnRewardsComplete.Invoke();
    return;
  }
  BeginNextPhase();
}

void RewardPhasesControl::ShowPostLevelInterstitial() {
  if (DNVelaManager* vela = DNVelaManager::instance(); vela && !vela->GetChannel("oppo")) {
    const Progress& p = Progress::Instance();
    vela->OnShowAdPlaque(LEVEL_WIN_PLACEMENT, ProgressUtils::GetMilestoneFromLevel(p.GlobalLevel()), nullptr);
  }
  _OnPhaseComplete();
}

bool RewardPhasesControl::AskToQuit(ConfirmationUi* dialog) {
  return ConfirmationUi::BackKeyAsksToQuit(dialog, [] {
    if (eng::Runtime* rt = eng::Runtime::TryCurrent()) rt->Quit();
  });
}

bool RewardPhasesControl::OnBackButtonPressed() { return AskToQuit(mConfirmationUi); }

