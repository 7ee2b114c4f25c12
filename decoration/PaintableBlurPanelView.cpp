/*
 * Opens the fading panel on the controller's blur start and closes it on the finish.
 */
#include "decoration/PaintableBlurPanelView.h"

#include "decoration/PaintableController.h"

void PaintableBlurPanelView::Awake() {
  PaintableController::RequestBluringStart.Add(this, [this] { SetOpen(true); });
  PaintableController::RequestBluringFinish.Add(this, [this] { SetOpen(false); });
  StartClosed();
}
