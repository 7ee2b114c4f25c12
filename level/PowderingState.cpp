#include "level/PowderingState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "level/PhaseCheat.h"
#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PowderingUiHandler.h"
#include "preparation/PreparationNames.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "services/DNVelaManager.h"

using namespace phase_steps;

namespace {
PowderStepHandler* HandlerOf(eng::GameObject* step) { return step ? step->GetComponent<PowderStepHandler>() : nullptr; }
}  // namespace

void PowderingState::OnEnter() {
  Show(powderingStep, true);
  Show(powderingUiPanel, true);
  // The blob opens tool input itself once it has appeared.
  SetToolInput(false);
  StartPolling(kFirstPoll, [this] { MyUpdate(); });
  RaiseMiniLevel();
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "powder");
}

void PowderingState::MyUpdate() {
  PowderStepHandler* handler = HandlerOf(powderingStep);
  if (!handler) return;
  if (PhaseCheat::On()) handler->ReportDoneForDevelopment();
  ManipulateNailBlob* blob = handler->mainPowder;
  if (!handler->isPowderSelected || !blob || donePowdering || !blob->IS_READY_FOR_POWDER) return;
  const float shaped = eng::mathf::Clamp01(blob->CalculatePercantage());
  if (progress) progress->fillAmount = shaped;
  if (shaped < completionAmount) return;
  donePowdering = true;
  blob->IS_READY_FOR_POWDER = false;
  StopPolling();
  StartCoroutine(MoveToNextPhase());
}

eng::Coroutine PowderingState::MoveToNextPhase() {
  if (powderingUiPanel) {
    if (auto* ui = powderingUiPanel->GetComponent<PowderingUiHandler>()) ui->ShowEndMessage();
  }
  PowderStepHandler* handler = HandlerOf(powderingStep);
  if (handler && handler->mainPowder) {
    handler->mainPowder->CompleteNail();
    handler->mainPowder->DisableMarker();
  }
  if (handler) {
    handler->ShowGlitterEffect();
    handler->moveMachineOut = true;
  }
  SetToolInput(false);
  co_await eng::WaitForSeconds{2.0f};
  if (!StillCurrent()) co_return;
  if (auto* animator = powderingStep ? powderingStep->GetComponent<eng::Animator>() : nullptr) {
    animator->SetBool(preparation_animation::kStickerOut, true);
  }
  co_await eng::WaitForSeconds{2.0f};
  FinishIfCurrent();
}

void PowderingState::OnExit() {
  // A chance for an interstitial between powdering and filing.
  if (DNVelaManager* vela = DNVelaManager::instance()) {
    vela->OnShowAdPlaque("game_win", ProgressUtils::GetMilestoneFromLevel(Progress::Instance().GlobalLevel()), nullptr);
  }
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelCompleted", "powder");
  Show(powderingUiPanel, false);
  if (PowderStepHandler* handler = HandlerOf(powderingStep)) handler->RemoveUsedNail();
  Show(powderingStep, false);
  ResetProgressFiller(powderingUiPanel);
  donePowdering = false;
  StopPolling();
}

