#pragma once
// The bot on the salon upgrades screen: buys every upgrade it can afford (interior, walls, floor,
// one touch at a time), on every other visit also takes a free upgrade for a video when one is
// offered, then starts the new day (or goes back). It keeps a line of what it did.
#include <string>

namespace eng {
class Runtime;
}

namespace bot {

class SalonBot {
 public:
  // Game seconds the bot waits for a video's reward before it moves on.
  static constexpr double kVideoTimeout = 15.0;
  // After a purchase the bot watches the room change before the next tap, as a player does; a
  // quicker second tap on the same button would be a double click, which buys once.
  static constexpr int kLookAtUpgradeFrames = 40;

  // A new visit of the screen.
  void Begin(eng::Runtime& rt);
  // One look at the screen; true when it touched something.
  bool Play(eng::Runtime& rt);
  // What the bot did on this visit, e.g. "bought Interior, Wall; video Floor; new day".
  const std::string& summary() const { return mSummary; }

 private:
  bool WaitingForVideo(eng::Runtime& rt);
  bool Tap(eng::Runtime& rt, const std::string& button);
  void Note(const std::string& last);

  int mVisits = 0;
  bool mWantVideo = false;
  std::string mVideoButton;  // the video being watched
  double mVideoSince = 0.0;
  std::string mBought;
  std::string mVideo;
  std::string mSummary;
};

}  // namespace bot
