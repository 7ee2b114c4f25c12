#pragma once
// The settings screen.
#include "framework/ScreenState.h"

class SettingsState : public eng::ComponentOf<SettingsState, ScreenState> {};
