#include "bot/RewardsBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"
#include "framework/LocalAdOverlayView.h"
#include "rewards/RewardScreenNames.h"

namespace bot {

namespace {
// A video of the local ad player is running: it covers the screen until it ends.
bool VideoPlaying(eng::Runtime& rt) { return FindShown(rt, LocalAdOverlayView::kPanelName) != nullptr; }
}  // namespace

void RewardsBot::Reset() {
  mSummary.clear();
  // Far in the past, so the first look after a reset passes the kTouchPause test even at game time
  // 0.
  mLastTap = -1e9;
  mWatched = false;
  mScreen.clear();
}

bool RewardsBot::Tap(eng::Runtime& rt, const char* button, const char* what) {
  auto at = ButtonTouchPoint(rt, button);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  mLastTap = rt.time().time;
  mSummary += (mSummary.empty() ? "" : ", ") + std::string(what);
  return true;
}

std::string RewardsBot::Play(eng::Runtime& rt) {
  if (VideoPlaying(rt)) return "the rewarded video to end";
  if (rt.time().time - mLastTap < kTouchPause || !rt.input().synthetic().Idle()) return "the screen to answer";
  const char* screens[] = {reward_screens::kCelebration, reward_screens::kScoring, reward_screens::kTipJar,
                           reward_screens::kSpinWheel};
  std::string shown;
  for (const char* screen : screens) {
    if (FindShown(rt, screen)) shown = screen;
  }
  if (shown != mScreen) {
    mScreen = shown;
    mWatched = false;
  }
  if (FindShown(rt, reward_screens::kCelebration)) {
    return Tap(rt, reward_screens::kNext, "Next") ? "the score" : "the Next button";
  }
  if (FindShown(rt, reward_screens::kScoring)) {
    // A video that never came (no video ready) leaves the skip as the way on.
    if (mWatched && rt.time().time - mLastTap < kVideoPatience) return "the doubled coins";
    if (Tap(rt, reward_screens::kWatchAd, "x2 video") || Tap(rt, reward_screens::kVipWatchAd, "VIP video")) {
      mWatched = true;
      return "the video";
    }
    return Tap(rt, reward_screens::kSkip, "skip score") || Tap(rt, reward_screens::kQuickSkip, "skip score") ? "the next screen" : "a skip button";
  }
  if (FindShown(rt, reward_screens::kTipJar)) {
    if (mWatched && rt.time().time - mLastTap < kVideoPatience) return "the tip's coins";
    if (Tap(rt, reward_screens::kWatchAd, "tip video")) {
      mWatched = true;
      return "the video";
    }
    return Tap(rt, reward_screens::kQuickSkip, "skip tip") ? "the next screen" : "the tip jar's skip button";
  }
  if (FindShown(rt, reward_screens::kSpinWheel)) {
    if (Tap(rt, reward_screens::kSpin, "spin")) return "the wheel to stop";
    return Tap(rt, reward_screens::kContinue, "wheel prize") ? "the end of the rewards" : "the wheel's prize";
  }
  return "the next reward screen";
}

}  // namespace bot
