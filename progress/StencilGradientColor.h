#pragma once
// The colour of a stencil paint: top to bottom; both ends equal for a plain colour.
#include "engine/core/Mathf.h"

struct StencilGradientColor {
  eng::Color top_color{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color bottom_color{1.0f, 1.0f, 1.0f, 1.0f};
};
