#pragma once
// The steps of one marble painting. They run Pouring, Stiring, Dipping; the numbers are kept
// as they are because scene data refers to them.
#include <string_view>

enum class MarblePaintingSubState { None = 0, Pouring = 1, Dipping = 2, Stiring = 3 };

inline std::string_view MarblePaintingSubStateName(MarblePaintingSubState s) {
  switch (s) {
    case MarblePaintingSubState::Pouring: return "Pouring";
    case MarblePaintingSubState::Dipping: return "Dipping";
    case MarblePaintingSubState::Stiring: return "Stiring";
    default: return "None";
  }
}
