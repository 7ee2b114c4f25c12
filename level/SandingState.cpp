#include "level/SandingState.h"

#include "level/PhaseCheat.h"
#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"
#include "preparation/SandingHandler.h"
#include "preparation/SandingUiHandler.h"

using namespace phase_steps;

void SandingState::Awake() { mPlayPhasesControl = GetComponent<PlayPhasesControl>(); }

void SandingState::OnEnter() {
  Show(sandingStep, true);
  Show(sandingUiPanel, true);
  SetToolInput(true);
  InvokeRepeating("SlowUpdate", kFirstPoll, kPollPeriod, [this] { SlowUpdate(); });
  RaiseMiniLevel();
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "sanding");
}

void SandingState::SlowUpdate() {
  if (!sandingHandler) return;
  if (PhaseCheat::On()) sandingHandler->ReportDoneForDevelopment();
  if (!sandingHandler->SANDING_DONE) return;
  sandingHandler->SANDING_DONE = false;
  CancelInvoke("SlowUpdate");
  StartCoroutine(MoveToNextPhase());
}

eng::Coroutine SandingState::MoveToNextPhase() {
  if (sandingUiPanel) {
    if (auto* ui = sandingUiPanel->GetComponent<SandingUiHandler>()) ui->ShowEndMessage();
  }
  SandingHandler* handler = sandingStep ? sandingStep->GetComponent<SandingHandler>() : nullptr;
  if (handler) handler->RemoveUsedNail();
  co_await eng::WaitForSeconds{1.0f};
  // A level abandoned meanwhile has already left this phase.
  if (mPlayPhasesControl->currentPhaseState() != this) co_return;
  if (handler) {
    Show(handler->particleEffect, true);
    handler->moveMachineOut = true;
  }
  SetToolInput(false);
  co_await eng::WaitForSeconds{2.0f};
  if (mPlayPhasesControl->currentPhaseState() != this) co_return;
  mPlayPhasesControl->_OnPhaseFinished();
}

void SandingState::OnExit() {
  Show(sandingStep, false);
  Show(sandingUiPanel, false);
  if (SandingHandler* handler = sandingStep ? sandingStep->GetComponent<SandingHandler>() : nullptr) {
    handler->DisableParticleEffect();
  }
  ResetProgressFiller(sandingUiPanel);
  CancelInvoke("SlowUpdate");
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelCompleted", "sanding");
}

