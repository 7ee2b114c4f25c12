#include "level/PolishingState.h"

#include "decoration/StencilStepHandler.h"
#include "engine/core/Log.h"
#include "framework/CameraManager.h"
#include "level/PhaseCheat.h"
#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"
#include "progress/Progress.h"

using namespace phase_steps;

namespace {
StencilStepHandler* HandlerOf(eng::GameObject* step) { return step ? step->GetComponent<StencilStepHandler>() : nullptr; }

// The decoration tool the player chose for this level, as the analytics name it.
const char* ChosenTool(int selectedLevelInPolishing) {
  switch (selectedLevelInPolishing) {
    case 1: return "stencilpaint";
    case 2: return "accessory";
    case 3: return "marblePaint";
    case 4: return "freePainting";
    // For other values there is no tool name, and OnExit then sends no completion event.
    default: return nullptr;
  }
}
}  // namespace

void PolishingState::OnEnter() {
  // A step still lingering from the previous level goes now.
  if (IsInvoking("Delay")) {
    CancelInvoke("Delay");
    Delay();
  }
  Show(stencilUiPanel, true);
  Show(stencilStep, true);
  StartPolling(kFirstPoll, [this] { SlowUpdate(); });
  // The decoration step opens tool input when its brush is ready.
  SetToolInput(false);
}

void PolishingState::SlowUpdate() {
  if (!_stencilStepHandler) return;
  if (PhaseCheat::On()) _stencilStepHandler->ReportDoneForDevelopment();
  if (!_stencilStepHandler->paintingDone) return;
  _stencilStepHandler->paintingDone = false;
  SetToolInput(false);
  StopPolling();
  StartCoroutine(MoveToNextPhase());
}

eng::Coroutine PolishingState::MoveToNextPhase() {
  co_await eng::WaitForSeconds{2.0f};
  FinishIfCurrent();
}

void PolishingState::OnExit() {
  StopPolling();
  if (const char* tool = ChosenTool(Progress::Instance().SelectedLevelInPolishing())) {
    mPlayPhasesControl->SendAnalyticsEvent("toolMiniLevelCompleted", tool);
  }
  Show(stencilUiPanel, false);
  if (CameraManager* cameras = mPlayPhasesControl->cameraManager) cameras->EndStencilColor();
  if (StencilStepHandler* handler = HandlerOf(stencilStep)) handler->ApplyNailOnFingers();
  Invoke("Delay", kStepLingers, [this] { Delay(); });
}

void PolishingState::Delay() {
  eng::Debug::Log("OnFinishedStencilStep");
  if (StencilStepHandler* handler = HandlerOf(stencilStep)) handler->RemoveUsedNail();
  Show(stencilStep, false);
}

