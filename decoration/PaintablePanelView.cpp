#include "decoration/PaintablePanelView.h"

#include "decoration/FadingPanel.h"
#include "decoration/PaintableController.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void PaintablePanelView::Awake() {
  if (!_canvasGroup) _canvasGroup = GetComponent<eng::CanvasGroup>();
  PaintableController::RequestPaintingStart.Add(this, [this] { SetOpen(true); });
  PaintableController::RequestPaintingFinish.Add(this, [this] { SetOpen(false); });
  SetOpen(false);
  if (_canvasGroup) _canvasGroup->alpha = 0.0f;
}

void PaintablePanelView::SetOpen(bool open) {
  _isOpen = open;
  fading_panel::SetOpen(_canvasGroup, open);
}

void PaintablePanelView::Update() { fading_panel::Step(_canvasGroup, _isOpen, time().deltaTime, _openSpeed); }

void PaintablePanelView::RemapReferences(const eng::ObjectRemap& remap) { remap(_canvasGroup); }
