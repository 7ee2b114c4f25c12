#include "level/FillingState.h"

#include "level/PhaseCheat.h"

#include "engine/render/CameraBrain.h"
#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"
#include "preparation/FilingSystem.h"

using namespace phase_steps;

void FillingState::OnEnter() {
  // The filing views glide in.
  if (auto* brain = mainCamera ? mainCamera->GetComponent<eng::CameraBrain>() : nullptr) brain->defaultBlendTime = 1.0f;
  Show(filingStep, true);
  Show(filingUiPanel, true);
  StartPolling(kFirstPoll, [this] { MyUpdate(); });
  SetToolInput(true);
  if (PhaseCheat::On() && filingSystem) filingSystem->ReportDoneForDevelopment();
  RaiseMiniLevel();
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "filing");
}

void FillingState::MyUpdate() {
  if (!filingSystem) return;
  if (!filingSystem->FILING_DONE) return;
  filingSystem->FILING_DONE = false;
  StopPolling();
  StartCoroutine(MoveToNextPhase());
}

eng::Coroutine FillingState::MoveToNextPhase() {
  SetToolInput(false);
  co_await eng::WaitForSeconds{2.0f};
  FinishIfCurrent();
}

void FillingState::OnExit() {
  mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelCompleted", "filing");
  if (FilingSystem* system = filingStep ? filingStep->GetComponent<FilingSystem>() : nullptr) system->MoveToNextStep();
  Show(filingStep, false);
  Show(filingUiPanel, false);
  ResetProgressFiller(filingUiPanel);
  StopPolling();
}

