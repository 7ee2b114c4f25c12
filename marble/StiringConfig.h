#pragma once
// Tuning of the stirring needle.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Mathf.h"

struct StiringConfig {
  float stiringStartDelay = 0.33f;  // s of holding before the needle is in the water
  // The needle's move for the finger's move on the water as the camera shows it (1: under the finger).
  float moveSpeedX = 1.0f, moveSpeedY = 1.0f;
  float moveLimit = 0.5f;
  float moveMaxDistance = 0.5f;
  float hightChange = 0.3f;         // lift of the needle out of the water
  glm::vec3 topRotation{-100.0f, 265.0f, 0.0f};
  glm::vec3 botRotation{-90.0f, 265.0f, 0.0f};
  eng::AnimationCurve heightChangeAnimation = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
};
