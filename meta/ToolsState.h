#pragma once
// The filers, stickers and machines screen.
#include "framework/ScreenState.h"

class ToolsState : public eng::ComponentOf<ToolsState, ScreenState> {};
