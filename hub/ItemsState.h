#pragma once
// The nail shapes and powders screen.
#include "framework/ScreenState.h"

class ItemsState : public eng::ComponentOf<ItemsState, ScreenState> {};
