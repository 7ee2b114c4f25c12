#pragma once
// The player bot behind --autoplay N: plays N levels from wherever the saved progress stands,
// only by touching what is on screen (synthetic touches and the back key), and prints one line
// per finished level and a last "autoplay: N levels completed". It stops with a non-zero exit
// code when it cannot play a phase or a level does not finish in time.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bot/HubBot.h"
#include "bot/MetaBot.h"
#include "bot/PhaseBot.h"
#include "bot/RewardsBot.h"
#include "bot/SalonBot.h"

namespace eng {
class Runtime;
}

namespace bot {

class AutoPlayer {
 public:
  // Game seconds a level may take before the bot gives up on it.
  static constexpr double kLevelTimeout = 300.0;
  // Game seconds the salon front may keep the bot waiting for a customer (and the salon
  // upgrades screen for its buttons).
  static constexpr double kHubTimeout = 120.0;
  static constexpr int kExitStopped = 2;
  static constexpr int kExitStuck = 3;

  AutoPlayer(eng::Runtime& rt, int levels, bool stepsFinishThemselves, std::ostream& out);
  ~AutoPlayer();

  // Called after every frame; true once the bot has finished or stopped.
  bool Tick();
  // The game closed before the bot was done.
  void GameClosed();
  bool done() const { return mDone; }
  int levelsDone() const { return mLevelsDone; }
  int exitCode() const { return mExitCode; }
  // The bot of one play phase, for tools that steer it (the decoration's next way); null if none.
  template <class Bot>
  Bot* phaseBot() const {
    for (const auto& phase : mPhases)
      if (auto* bot = dynamic_cast<Bot*>(phase.get())) return bot;
    return nullptr;
  }

 private:
  enum class Screen { Unknown, Hub, Level, Salon, Other };
  Screen CurrentScreen() const;
  void StartLevel();
  void PlayLevel();
  void FinishLevel();
  void Stop(int code, const std::string& line);
  void OnHub();
  void OnSalon(bool entered);
  void OnOtherScreen();

  eng::Runtime& mRt;
  std::ostream& mOut;
  int mLevelsWanted;
  bool mStepsFinishThemselves;
  std::vector<std::unique_ptr<PhaseBot>> mPhases;
  HubBot mHub;
  MetaBot mMeta;
  SalonBot mSalon;
  RewardsBot mRewards;
  Screen mLastScreen = Screen::Unknown;

  int mLevelsDone = 0;
  bool mDone = false;
  int mExitCode = 0;
  long mFrame = 0;
  long mNextTouchFrame = 0;
  double mWaitingSince = 0.0;

  // The level being played.
  bool mInLevel = false;
  int mLevel = 0;
  std::string mKind;
  int mCoinsBefore = 0;
  double mLevelStart = 0.0;
  std::vector<std::string> mPhasesPlayed;
  PhaseBot* mCurrentPhase = nullptr;
  FingerWatch mWatch;
  std::string mWaitingFor;
};

}  // namespace bot
