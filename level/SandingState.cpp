#include "level/SandingState.h"

#include "level/PhaseCheat.h"
#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"
#include "preparation/SandingHandler.h"
#include "preparation/SandingUiHandler.h"

using namespace phase_steps;

void SandingState::OnEnter() {
  Show(sandingStep, true);
  Show(sandingUiPanel, true);
  SetToolInput(true);
  StartPolling(kFirstPoll, [this] { SlowUpdate(); });
  RaiseMiniLevel();
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "sanding");
}

void SandingState::SlowUpdate() {
  if (!sandingHandler) return;
  if (PhaseCheat::On()) sandingHandler->ReportDoneForDevelopment();
  if (!sandingHandler->SANDING_DONE) return;
  sandingHandler->SANDING_DONE = false;
  StopPolling();
  StartCoroutine(MoveToNextPhase());
}

eng::Coroutine SandingState::MoveToNextPhase() {
  if (sandingUiPanel) {
    if (auto* ui = sandingUiPanel->GetComponent<SandingUiHandler>()) ui->ShowEndMessage();
  }
  SandingHandler* handler = sandingStep ? sandingStep->GetComponent<SandingHandler>() : nullptr;
  if (handler) handler->RemoveUsedNail();
  co_await eng::WaitForSeconds{1.0f};
  if (!StillCurrent()) co_return;
  if (handler) {
    Show(handler->particleEffect, true);
    handler->moveMachineOut = true;
  }
  SetToolInput(false);
  co_await eng::WaitForSeconds{2.0f};
  FinishIfCurrent();
}

void SandingState::OnExit() {
  Show(sandingStep, false);
  Show(sandingUiPanel, false);
  if (SandingHandler* handler = sandingStep ? sandingStep->GetComponent<SandingHandler>() : nullptr) {
    handler->DisableParticleEffect();
  }
  ResetProgressFiller(sandingUiPanel);
  StopPolling();
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelCompleted", "sanding");
}

