#pragma once
// The ink brush's painting tip: counts the ink droplets it has picked up. What the ink painting
// does with the count belongs to the tool that paints with it.
#include "engine/core/Component.h"

class InkTipPainter : public eng::ComponentOf<InkTipPainter> {
 public:
  int dropCounter = 0;
};
