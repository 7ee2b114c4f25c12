#pragma once
// The fading panel of the painting controls of the blur pass (its finish button): open while blurring.
#include "decoration/FadingPanel.h"

class PaintableBlurPanelView : public eng::ComponentOf<PaintableBlurPanelView, FadingPanel> {
 public:
  void Awake() override;
};
