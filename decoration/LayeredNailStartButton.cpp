#include "decoration/LayeredNailStartButton.h"

#include "decoration/PaintableStartButtonView.h"
#include "engine/core/Log.h"
#include "progress/Progress.h"

void LayeredNailStartButton::OpenLayeredNail() {
  if (stencilPanel) stencilPanel->SetActive(false);
  Progress& progress = Progress::Instance();
  progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
  progress.SetSelectedLevelInPolishing(PaintableStartButtonView::kFreePaintingTool);
  if (colorStep) colorStep->SetActive(true);
  if (!paintableController) {
    eng::Debug::LogWarning("ZP_DEBUG:: layered nail starter has no painting controller to show");
    return;
  }
  paintableController->SetActive(true);
  // SetActive(true) has no effect under an inactive parent until that parent is switched on, so
  // the event would go out with the controller not yet listening.
  if (!paintableController->activeInHierarchy()) {
    startPending_ = true;
    return;
  }
  PaintingStartRequested.Invoke();
}

void LayeredNailStartButton::Update() {
  if (!startPending_ || !paintableController || !paintableController->activeInHierarchy()) return;
  startPending_ = false;
  PaintingStartRequested.Invoke();
}

