#pragma once
// The salon upgrades screen.
#include "framework/ScreenState.h"

class SalonState : public eng::ComponentOf<SalonState, ScreenState> {};
