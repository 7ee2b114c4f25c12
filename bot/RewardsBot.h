#pragma once
// How the bot plays the reward screens after a level: Next on the celebration, the rewarded
// video on the score and on the tip jar (watched to its end, then it waits for the coins), a
// skip where no video is offered, and on the prize wheel Spin, then Continue.
#include <string>

namespace eng {
class Runtime;
}

namespace bot {

class RewardsBot {
 public:
  // Game seconds between two touches, so a screen has time to answer.
  static constexpr double kTouchPause = 0.4;
  // Game seconds the bot waits for a watched video's coins before it skips.
  static constexpr double kVideoPatience = 12.0;

  // One look at the reward screens; answers what the bot is waiting for.
  std::string Play(eng::Runtime& rt);
  // What the bot did on the reward screens of this level ("Next, x2 video, ...").
  const std::string& summary() const { return mSummary; }
  void Reset();

 private:
  bool Tap(eng::Runtime& rt, const char* button, const char* what);

  double mLastTap = -1e9;
  // A video was watched on the screen now shown: its coins close it, no skip.
  bool mWatched = false;
  std::string mScreen;
  std::string mSummary;
};

}  // namespace bot
