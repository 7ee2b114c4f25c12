#include "decoration/PaintableBlurPanelView.h"

#include "decoration/FadingPanel.h"
#include "decoration/PaintableController.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void PaintableBlurPanelView::Awake() {
  if (!_canvasGroup) _canvasGroup = GetComponent<eng::CanvasGroup>();
  PaintableController::RequestBluringStart.Add(this, [this] { SetOpen(true); });
  PaintableController::RequestBluringFinish.Add(this, [this] { SetOpen(false); });
  SetOpen(false);
  if (_canvasGroup) _canvasGroup->alpha = 0.0f;
}

void PaintableBlurPanelView::SetOpen(bool open) {
  _isOpen = open;
  fading_panel::SetOpen(_canvasGroup, open);
}

void PaintableBlurPanelView::Update() { fading_panel::Step(_canvasGroup, _isOpen, time().deltaTime, _openSpeed); }

void PaintableBlurPanelView::RemapReferences(const eng::ObjectRemap& remap) { remap(_canvasGroup); }
