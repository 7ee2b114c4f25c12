#pragma once
// Clips everything below its object to its rect (the screen-aligned box of the rect), for
// scroll views and panels. Touches outside the rect don't reach the clipped children.
#include "engine/core/Component.h"

namespace eng {

class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace eng
