#include "bot/AutoPlayer.h"

#include <cstdio>

#include "bot/DecorationBot.h"
#include "bot/FilingBot.h"
#include "bot/PaintingBot.h"
#include "bot/PowderingBot.h"
#include "bot/SandingBot.h"
#include "bot/ScreenReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "hub/HubScreenNames.h"
#include "level/PlayScreenNames.h"
#include "meta/MetaScreenNames.h"
#include "meta/SalonScreenNames.h"
#include "progress/Progress.h"
#include "rewards/RewardScreenNames.h"

namespace bot {

namespace {
// The bot looks at the screen every few frames, like a person taking in what changed.
constexpr int kLookEvery = 5;
// Frames between two touches, so a screen has time to answer.
constexpr int kTouchPause = 30;

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}
}  // namespace

AutoPlayer::AutoPlayer(eng::Runtime& rt, int levels, bool stepsFinishThemselves, std::ostream& out)
    : mRt(rt), mOut(out), mLevelsWanted(levels), mStepsFinishThemselves(stepsFinishThemselves), mMeta(out) {
  // The order is a priority: PlayLevel serves the first phase in this list whose panel is shown
  // and skips the rest for that look.
  mPhases.push_back(std::make_unique<SandingBot>());
  mPhases.push_back(std::make_unique<PowderingBot>());
  mPhases.push_back(std::make_unique<FilingBot>());
  mPhases.push_back(std::make_unique<DecorationBot>());
  mPhases.push_back(std::make_unique<PaintingBot>());
}

AutoPlayer::~AutoPlayer() = default;

// Which screen is up, told from what is shown: the salon front, the salon's upgrades, a menu
// screen, or the level (its table, its phase screens or its reward screens).
AutoPlayer::Screen AutoPlayer::CurrentScreen() const {
  for (const char* menu : {tools_screen::kScreen, settings_screen::kScreen, collection_screen::kScreen, hub_screen::kItemsPopup}) {
    if (FindShown(mRt, menu)) return Screen::Other;
  }
  if (FindShown(mRt, salon_screen::kScreen)) return Screen::Salon;
  if (FindShown(mRt, hub_screen::kScreen)) return Screen::Hub;
  for (const char* level : {play_screen::kSet, play_screen::kUi, reward_screens::kRoot}) {
    if (FindShown(mRt, level)) return Screen::Level;
  }
  return Screen::Unknown;
}

bool AutoPlayer::Tick() {
  if (mDone) return true;
  if (mLevelsWanted <= 0) {
    Stop(0, "autoplay: 0 levels completed");
    return true;
  }
  // The dragged tool is watched every frame, as a person's eye follows it.
  if (mInLevel && mCurrentPhase) {
    if (auto tool = mWatch.Look(mRt, mCurrentPhase->Dragged(mRt))) {
      Stop(kExitStopped, std::string("autoplay: stopped at ") + mCurrentPhase->name() + ": " + *tool +
                             " does not follow the finger");
      return true;
    }
  }
  if (++mFrame % kLookEvery != 0) return false;
  const Screen screen = CurrentScreen();
  // Between two screens (a level's table being set, a fade) there is nothing to read yet.
  if (screen == Screen::Unknown) return false;
  const bool enteredSalon = screen == Screen::Salon && mLastScreen != Screen::Salon;
  if (mLastScreen == Screen::Salon && screen != Screen::Salon) mOut << "autoplay: salon: " << mSalon.summary() << std::endl;
  mLastScreen = screen;
  if (screen == Screen::Level) {
    if (!mInLevel) StartLevel();
    PlayLevel();
  } else {
    if (mInLevel) FinishLevel();
    // A last level that opens the salon is followed through the salon visit, and the meta
    // screens' visit after it too.
    if (mLevelsDone >= mLevelsWanted && screen != Screen::Salon && !mMeta.Busy(mLevelsDone)) {
      Stop(0, "autoplay: " + std::to_string(mLevelsDone) + " levels completed");
      return true;
    }
    if (screen == Screen::Hub) OnHub();
    if (screen == Screen::Salon) OnSalon(enteredSalon);
    if (screen == Screen::Other) OnOtherScreen();
  }
  return mDone;
}

void AutoPlayer::StartLevel() {
  const Progress& p = Progress::Instance();
  mInLevel = true;
  mLevel = p.GlobalLevel();
  mKind = p.IS_LayeredNails_LEVEL() ? "layered" : p.IS_VIP_LEVEL() ? "VIP" : "regular";
  mCoinsBefore = p.Currency();
  mLevelStart = mRt.time().time;
  mPhasesPlayed.clear();
  mCurrentPhase = nullptr;
  mWatch.Reset();
  mWaitingFor = "the first phase to begin";
  mRewards.Reset();
}

void AutoPlayer::PlayLevel() {
  if (FindShown(mRt, reward_screens::kRoot)) {
    mWaitingFor = "rewards: " + mRewards.Play(mRt);
  }
  for (auto& phase : mPhases) {
    if (!FindShown(mRt, phase->panel())) continue;
    if (phase.get() != mCurrentPhase) {
      mCurrentPhase = phase.get();
      mPhasesPlayed.push_back(phase->name());
      phase->Begin(mRt);
    }
    PhaseTurn turn = phase->Play(mRt, mStepsFinishThemselves);
    if (!turn.playable) {
      Stop(kExitStopped, std::string("autoplay: stopped at ") + phase->name() + ": " + turn.waitingFor);
      return;
    }
    mWaitingFor = turn.waitingFor;
    break;
  }
  const double taken = mRt.time().time - mLevelStart;
  if (taken > kLevelTimeout) {
    Stop(kExitStuck, "autoplay: level " + std::to_string(mLevel) + " did not finish in " + Seconds(kLevelTimeout) +
                         " s of game time: at " + (mCurrentPhase ? mCurrentPhase->name() : "the start") +
                         ", waiting for " + mWaitingFor);
  }
}

void AutoPlayer::FinishLevel() {
  mInLevel = false;
  ++mLevelsDone;
  std::string phases;
  for (const std::string& name : mPhasesPlayed) phases += (phases.empty() ? "" : ", ") + name;
  mOut << "autoplay: level " << mLevel << " (" << mKind << ") done: phases " << (phases.empty() ? "none" : phases)
       << "; coins " << mCoinsBefore << " -> " << Progress::Instance().Currency() << "; "
       << Seconds(mRt.time().time - mLevelStart) << " s" << std::endl;
  if (!mRewards.summary().empty()) mOut << "autoplay: rewards: " << mRewards.summary() << std::endl;
  // Restarts the wait, so the time spent in the level does not count towards the hub's timeout.
  mWaitingSince = mRt.time().time;
}

void AutoPlayer::OnHub() {
  const bool ready = mFrame >= mNextTouchFrame && mRt.input().synthetic().Idle();
  // The meta screens' visit comes before the next customer.
  if (ready && (mMeta.Busy(mLevelsDone) ? mMeta.Play(mRt, mLevelsDone, true) : mHub.Play(mRt))) {
    // Only a successful press gets here, so fruitless looks let the timeout below run on.
    mNextTouchFrame = mFrame + kTouchPause;
    mWaitingSince = mRt.time().time;
  }
  if (mRt.time().time - mWaitingSince > kHubTimeout) {
    Stop(kExitStuck, "autoplay: stuck at the salon front: no Play button to press for " + Seconds(kHubTimeout) + " s");
  }
}

// The salon upgrades after a new day: spend the coins, then on to the next day.
void AutoPlayer::OnSalon(bool entered) {
  if (entered) {
    mSalon.Begin(mRt);
    // Gives the visit its full timeout, even if nothing can be pressed at first.
    mWaitingSince = mRt.time().time;
  }
  if (mFrame >= mNextTouchFrame && mRt.input().synthetic().Idle() && mSalon.Play(mRt)) {
    mNextTouchFrame = mFrame + kTouchPause;
    mWaitingSince = mRt.time().time;
  }
  if (mRt.time().time - mWaitingSince > kHubTimeout) {
    Stop(kExitStuck, "autoplay: stuck at the salon upgrades: nothing to press for " + Seconds(kHubTimeout) + " s");
  }
}

// The meta screens on the bot's visit; any other screen the bot has no player for: back to the
// salon front.
void AutoPlayer::OnOtherScreen() {
  if (mFrame < mNextTouchFrame || !mRt.input().synthetic().Idle()) return;
  if (mMeta.Busy(mLevelsDone)) {
    if (mMeta.Play(mRt, mLevelsDone, false)) mNextTouchFrame = mFrame + kTouchPause;
    return;
  }
  mRt.input().synthetic().KeyTap(eng::Key::Escape);
  mNextTouchFrame = mFrame + kTouchPause;
}

void AutoPlayer::GameClosed() {
  // Keeps the exit code and message of a run that has already ended.
  if (mDone) return;
  // With 3 levels done and level 4 running, the line ends "after 3 levels, during level 4".
  Stop(kExitStuck, "autoplay: the game closed after " + std::to_string(mLevelsDone) + " levels" +
                       (mInLevel ? std::string(", during level ") + std::to_string(mLevel) : std::string()));
}

// Does not close the game itself. A second call would overwrite the exit code, so callers return
// early or check mDone first.
void AutoPlayer::Stop(int code, const std::string& line) {
  mDone = true;
  mExitCode = code;
  mOut << line << std::endl;
}

}  // namespace bot
