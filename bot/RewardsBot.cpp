/*
 * Plays the reward screens one look at a time: a call to Play either waits or makes at most one
 * tap, and returns the text of what the bot waits for. Tap stamps mLastTap, which then paces the
 * next look and limits the wait for a video's coins.
 */
#include "bot/RewardsBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"

namespace bot {

namespace {
// A video of the local ad player is running: it covers the screen until it ends.
bool VideoPlaying(eng::Runtime& rt) { return FindShown(rt, "AdPlayer") != nullptr; }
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
  const char* screens[] = {"CelebrationScreen", "ScoringScreen", "TipJarScreen", "SpinWheelScreen"};
  std::string shown;
  for (const char* screen : screens) {
    // There is no break, so if two of these screens show at once the later one in the list names
    // the state.
    if (FindShown(rt, screen)) shown = screen;
  }
  if (shown != mScreen) {
    mScreen = shown;
    // The flag belongs to one screen: kept across the change, a video watched on the score would
    // hold up the tip jar too.
    mWatched = false;
  }
  if (FindShown(rt, "CelebrationScreen")) {
    return Tap(rt, "NextButton", "Next") ? "the score" : "the Next button";
  }
  if (FindShown(rt, "ScoringScreen")) {
    // A video that never came (no video ready) leaves the skip as the way on.
    if (mWatched && rt.time().time - mLastTap < kVideoPatience) return "the doubled coins";
    if (Tap(rt, "btn_watchAd", "x2 video") || Tap(rt, "btn_VipWatchAd", "VIP video")) {
      mWatched = true;
      return "the video";
    }
    return Tap(rt, "skip_btn", "skip score") || Tap(rt, "btn_skip", "skip score") ? "the next screen" : "a skip button";
  }
  if (FindShown(rt, "TipJarScreen")) {
    // The patience counts from the tap: tapped at 100 s, the wait ends at 112 s, and the video
    // button is tried again before the skip.
    if (mWatched && rt.time().time - mLastTap < kVideoPatience) return "the tip's coins";
    if (Tap(rt, "btn_watchAd", "tip video")) {
      mWatched = true;
      return "the video";
    }
    return Tap(rt, "btn_skip", "skip tip") ? "the next screen" : "the tip jar's skip button";
  }
  if (FindShown(rt, "SpinWheelScreen")) {
    if (Tap(rt, "firstSpin_btn", "spin")) return "the wheel to stop";
    return Tap(rt, "countinue_btn", "wheel prize") ? "the end of the rewards" : "the wheel's prize";
  }
  return "the next reward screen";
}

}  // namespace bot
