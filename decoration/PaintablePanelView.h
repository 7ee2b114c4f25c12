#pragma once
// The fading panel of the painting controls (colours, finish and undo): open while painting.
#include "decoration/FadingPanel.h"

class PaintablePanelView : public eng::ComponentOf<PaintablePanelView, FadingPanel> {
 public:
  void Awake() override;
};
