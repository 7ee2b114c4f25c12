#pragma once
// Marble painting on water. Raises MarblePaintingStepFinished when the dipped nail is done.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MarblePaintingController : public eng::ComponentOf<MarblePaintingController> {
 public:
  static inline eng::Event<> MarblePaintingStepFinished;
};
