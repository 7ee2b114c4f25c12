#include "decoration/PaintablePanelView.h"

#include <algorithm>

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
  if (!_canvasGroup) return;
  _canvasGroup->interactable = open;
  _canvasGroup->blocksRaycasts = open;
}

void PaintablePanelView::Update() {
  if (!_canvasGroup) return;
  const float step = time().deltaTime * _openSpeed;
  _canvasGroup->alpha = std::clamp(_canvasGroup->alpha + (_isOpen ? step : -step), 0.0f, 1.0f);
}

void PaintablePanelView::RemapReferences(const eng::ObjectRemap& remap) { remap(_canvasGroup); }
