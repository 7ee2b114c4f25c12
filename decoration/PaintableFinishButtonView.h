#pragma once
// The paint pass's finish button: the player is happy with the colours, the blur pass follows.
#include "decoration/PaintableEventButtonView.h"

class PaintableFinishButtonView : public eng::ComponentOf<PaintableFinishButtonView, PaintableEventButtonView> {
 public:
  static inline eng::Event<> PaintingFinishRequested;
  PaintableFinishButtonView() : ComponentOf(PaintingFinishRequested) {}
};
