#pragma once
// Polish painting on the nail. Raises StepFinished when the player has finished painting.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PaintableController : public eng::ComponentOf<PaintableController> {
 public:
  static inline eng::Event<> StepFinished;
};
