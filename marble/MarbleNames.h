#pragma once
// The names of the marble painting's objects that the player bot and the game find: the water
// the colours are poured on and stirred in, the colour buttons, the buttons that move on to the
// stirring and the dip, the stirring needle and the finger that dips.
#include <array>
#include <string>

#include "framework/SceneName.h"

namespace marble_set {

inline constexpr const char* kLiquid = "MarbleLiquid";
inline constexpr const char* kNeedleHolder = "NeedleHolder";
inline constexpr const char* kDipFinger = "DipFinger";
inline constexpr const char* kFinishPouring = "FinishPouringButton";
inline constexpr const char* kFinishStirring = "FinishStiringButton";
// A colour's button, numbered in row order when the row is laid out ("ColorButton0").
inline std::string ColorButton(int index) { return "ColorButton" + std::to_string(index); }

inline constexpr std::array kNames = {
    SceneName{kLiquid},        SceneName{kNeedleHolder, kLiquid}, SceneName{kDipFinger, kLiquid},
    SceneName{kFinishPouring}, SceneName{kFinishStirring},
};

}  // namespace marble_set

// The marble painting's animator names: the pouring tool's triggers, the dipping finger's
// triggers and the key-frame event of the finger in the water.
namespace marble_animation {

inline constexpr const char* kChangeColor = "ChangeColor";
inline constexpr const char* kDrip = "Drip";
inline constexpr const char* kDip = "Dip";
inline constexpr const char* kAwait = "Await";
inline constexpr const char* kOnDipped = "OnDipped";

}  // namespace marble_animation
