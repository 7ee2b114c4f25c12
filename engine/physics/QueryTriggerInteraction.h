#pragma once
// Whether a physics query reports trigger volumes.
#include <limits>

namespace eng {

enum class QueryTriggerInteraction {
  UseGlobal,  // what PhysicsSystem::queriesHitTriggers says (on by default)
  Ignore,
  Collide,
};

// "No limit" for the length of a cast.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

}  // namespace eng
