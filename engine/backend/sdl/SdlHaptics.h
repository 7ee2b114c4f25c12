#pragma once
// Rumble of the first connected game controller (SDL). Does nothing without one.
#include <memory>

#include "engine/core/Haptics.h"

namespace eng {

std::shared_ptr<HapticsDevice> MakeSdlHaptics();

}  // namespace eng
