#pragma once
// The small button beside the finish button that takes back the last stroke while painting.
#include "decoration/PaintableEventButtonView.h"

class PaintableUndoButtonView : public eng::ComponentOf<PaintableUndoButtonView, PaintableEventButtonView> {
 public:
  static inline eng::Event<> UndoRequested;
  PaintableUndoButtonView() : ComponentOf(UndoRequested) {}
};
