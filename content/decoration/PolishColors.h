#pragma once
// The colours of the decoration polishes: a plain colour has one entry, a gradient two or more
// (from the tip down). Regular polishes come from the game's stencil colour table; the VIP
// polishes are three-tone shimmers of their own.
#include <vector>

#include "engine/core/Mathf.h"
#include "progress/GameEnums.h"

namespace polish_colors {

std::vector<eng::Color> Of(StencilColor color);
std::vector<eng::Color> Of(VipStencilColor color);

}  // namespace polish_colors
