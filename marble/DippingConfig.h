#pragma once
// Tuning of the dip: its length, when the pattern goes onto the nail, the dent it makes.
#include "engine/core/AnimationCurve.h"

struct DippingConfig {
  float dippingAnimationTime = 4.0f;
  float applyTime = 3.0f;
  eng::AnimationCurve fluidBlendShapeAnimation;  // seconds -> dent weight 0..1
};
