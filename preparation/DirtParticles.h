#pragma once
// One loose bit of old polish on the dirty nail. It lies held by a kinematic body until the
// machine's tip knocks it off; then it jumps up and falls under gravity.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {
class Random;
}

class DirtParticles : public eng::ComponentOf<DirtParticles> {
 public:
  // The jump's whole-number ranges, both ends included: sideways (x and z) and upwards.
  static constexpr int kSideMin = 0;
  static constexpr int kSideMax = 4;
  static constexpr int kUpMin = 15;
  static constexpr int kUpMax = 24;

  bool IsRemoved = false;
  // World units per unit of the jump: the set is built in metres and a bit is a few millimetres,
  // so the jump is scaled down to look like a flick rather than a launch.
  float velocityScale = 1.0f;

  // Frees the bit once; later calls do nothing.
  void FallOff();
  // A jump velocity (a, b, c) with a, c in kSideMin..kSideMax and b in kUpMin..kUpMax.
  static glm::vec3 JumpVelocity(eng::Random& random);
};
