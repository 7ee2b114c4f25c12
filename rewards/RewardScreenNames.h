#pragma once
// The names of the reward screens after a level and of the buttons the player (and the bot)
// presses on them: the celebration's Next, the score's videos and skips, the tip jar's video and
// skip, the wheel's spin and continue.
#include <array>

#include "framework/SceneName.h"

namespace reward_screens {

inline constexpr const char* kRoot = "RewardScreens";
inline constexpr const char* kCelebration = "CelebrationScreen";
inline constexpr const char* kScoring = "ScoringScreen";
inline constexpr const char* kTipJar = "TipJarScreen";
inline constexpr const char* kSpinWheel = "SpinWheelScreen";

inline constexpr const char* kNext = "NextButton";         // the celebration's
inline constexpr const char* kWatchAd = "btn_watchAd";     // the score's x2 video and the tip jar's video
inline constexpr const char* kVipWatchAd = "btn_VipWatchAd";
inline constexpr const char* kSkip = "skip_btn";           // the score card's and the wheel's skip
inline constexpr const char* kQuickSkip = "btn_skip";      // the score's corner skip and the tip jar's skip
inline constexpr const char* kSpin = "firstSpin_btn";
inline constexpr const char* kContinue = "countinue_btn";  // the wheel's prize: on to the salon

inline constexpr std::array kNames = {
    SceneName{kRoot},          SceneName{kCelebration, kRoot}, SceneName{kScoring, kRoot},
    SceneName{kTipJar, kRoot}, SceneName{kSpinWheel, kRoot},   SceneName{kNext, kCelebration},
    SceneName{kWatchAd, kScoring}, SceneName{kVipWatchAd, kScoring}, SceneName{kSkip, kScoring},
    SceneName{kQuickSkip, kScoring}, SceneName{kWatchAd, kTipJar}, SceneName{kQuickSkip, kTipJar},
    SceneName{kSpin, kSpinWheel}, SceneName{kContinue, kSpinWheel}, SceneName{kSkip, kSpinWheel},
};

}  // namespace reward_screens

// The reward screens' animator names: the celebration's caption pulses, a video button shakes
// until its video is watched, the coin panel bounces when coins are paid.
namespace reward_animation {

inline constexpr const char* kPulsate = "pulsate";      // bool
inline constexpr const char* kStopShake = "stopShake";  // bool
inline constexpr const char* kCoinBounce = "coin_bounce";  // state

}  // namespace reward_animation
