/*
 * Opens the panel when painting is asked to start and closes it when painting is asked to finish.
 */
#include "decoration/PaintablePanelView.h"

#include "decoration/PaintableController.h"

void PaintablePanelView::Awake() {
  PaintableController::RequestPaintingStart.Add(this, [this] { SetOpen(true); });
  PaintableController::RequestPaintingFinish.Add(this, [this] { SetOpen(false); });
  StartClosed();
}
