#include "decoration/PaintableStartButtonView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/PlayPhaseReports.h"
#include "progress/Progress.h"

void PaintableStartButtonView::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) _button->onClick.Add(this, [this] { OnButtonClicked(); });
}

void PaintableStartButtonView::OnButtonClicked() {
  if (stencilPanel) stencilPanel->SetActive(false);
  Progress& progress = Progress::Instance();
  progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
  if (_playPhasesControl) _playPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "freePainting");
  progress.SetSelectedLevelInPolishing(kFreePaintingTool);
  if (!paintableController) {
    eng::Debug::LogWarning("ZP_DEBUG:: free painting button has no painting controller to show");
    return;
  }
  // Activated before the event is raised, so listeners run with the controller object already
  // active.
  paintableController->SetActive(true);
  PaintingStartRequested.Invoke();
}

