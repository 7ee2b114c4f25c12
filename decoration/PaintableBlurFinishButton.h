#pragma once
// The blur pass's finish button: ends the pass wherever the blur brush is.
#include "decoration/PaintableEventButtonView.h"

class PaintableBlurFinishButton : public eng::ComponentOf<PaintableBlurFinishButton, PaintableEventButtonView> {
 public:
  static inline eng::Event<> BluringFinishRequested;
  PaintableBlurFinishButton() : ComponentOf(BluringFinishRequested) {}
};
