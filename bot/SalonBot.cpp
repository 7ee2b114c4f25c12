#include "bot/SalonBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"
#include "meta/SalonScreenNames.h"

namespace bot {

void SalonBot::Begin(eng::Runtime& /*rt*/) {
  ++mVisits;
  // Visits 1, 3 and 5 want a video, 2 and 4 do not.
  mWantVideo = mVisits % 2 == 1;
  mVideoButton.clear();
  mBought.clear();
  mVideo.clear();
  mSummary = "nothing yet";
}

bool SalonBot::Tap(eng::Runtime& rt, const std::string& button) {
  auto at = ButtonTouchPoint(rt, button);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  return true;
}

void SalonBot::Note(const std::string& last) {
  mSummary.clear();
  if (!mBought.empty()) mSummary += "bought " + mBought;
  if (!mVideo.empty()) mSummary += (mSummary.empty() ? "" : "; ") + std::string("video ") + mVideo;
  if (!last.empty()) mSummary += (mSummary.empty() ? "" : "; ") + last;
}

// A video plays until its button turns grey (the reward came) or goes away.
bool SalonBot::WaitingForVideo(eng::Runtime& rt) {
  if (mVideoButton.empty()) return false;
  // While this holds, Play touches nothing, not even a buy button; after kVideoTimeout the visit
  // goes on without the reward.
  if (ButtonTouchPoint(rt, mVideoButton) && rt.time().time - mVideoSince < kVideoTimeout) return true;
  mVideoButton.clear();
  return false;
}

bool SalonBot::Play(eng::Runtime& rt) {
  if (WaitingForVideo(rt)) return false;
  for (const char* track : salon_screen::kTracks) {
    if (Tap(rt, salon_screen::BuyButton(track))) {
      rt.input().synthetic().Wait(kLookAtUpgradeFrames);
      mBought += (mBought.empty() ? "" : ", ") + std::string(track);
      Note("");
      return true;
    }
  }
  if (mWantVideo) {
    for (const char* track : salon_screen::kTracks) {
      const std::string button = salon_screen::WatchAdButton(track);
      if (Tap(rt, button)) {
        mWantVideo = false;
        mVideoButton = button;
        mVideoSince = rt.time().time;
        mVideo = track;
        Note("");
        return true;
      }
    }
  }
  if (Tap(rt, salon_screen::kStartNewDay)) {
    Note("new day");
    return true;
  }
  if (Tap(rt, menu_screens::kBackButton)) {
    Note("back");
    return true;
  }
  return false;
}

}  // namespace bot
