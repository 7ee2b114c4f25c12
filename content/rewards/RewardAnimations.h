#pragma once
// The little motions of the reward screens, as animator controllers:
//   Pulse: grows and shrinks gently while the bool "pulsate" is set (the customer's reaction).
//   Shake: a rewarded-video button wiggles to draw the eye until "stopShake" is set.
//   CoinBounce: the coin panel pops when its state "coin_bounce" is played.
#include <memory>

namespace eng {
class AnimatorController;
}

namespace reward_animations {

std::shared_ptr<eng::AnimatorController> Pulse();
std::shared_ptr<eng::AnimatorController> Shake();
std::shared_ptr<eng::AnimatorController> CoinBounce();

}  // namespace reward_animations
