#pragma once
// Sets up one run of the game from the command line and drives the frame loop.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace eng {
class InputRecorder;
class InputReplayer;
struct InputSession;
class Platform;
struct PlatformOptions;
class Runtime;
struct RuntimeSettings;
}  // namespace eng
namespace bot {
class AutoPlayer;
}

class GameApp {
 public:
  GameApp();
  ~GameApp();
  // Returns the process exit code.
  int Run(const CommandLineOptions& options);

 private:
  // --replay: reads the recorded session and plays with its settings; false when it is unusable.
  bool LoadReplay();
  eng::RuntimeSettings MakeSettings() const;
  // The window (or the headless stand-in) and its devices; false when no window opens.
  bool OpenPlatform();
  // The window as the last run left it (from the preferences store), unless the command line
  // sets its size or full screen.
  eng::PlatformOptions WindowOptions() const;
  // The game's content, its first state and, with --autoplay, the player bot.
  void BeginPlay();
  // --record writes what this run starts from; --replay feeds the recorded input.
  void StartRecordingOrReplay(const std::optional<std::string>& storeAtStart);
  void RunFrames();
  // One frame of input, update and drawing; false when the run ends after it.
  bool RunFrame();
  // --print-memory: one line after every level the bot finishes or a replay passes.
  void ReportMemory();
  int LevelsEnded();
  // --stats: counts the frame that just ended; with a period, prints the table when it is due.
  void CountFrame();
  void PrintStats() const;
  // Saves, closes the devices and answers the process exit code.
  int Finish();
  int ReplayExitCode() const;

  CommandLineOptions options_;
  std::unique_ptr<eng::InputSession> session_;
  std::unique_ptr<eng::RuntimeSettings> settings_;
  std::unique_ptr<eng::Runtime> runtime_;
  std::unique_ptr<eng::Platform> platform_;
  std::unique_ptr<bot::AutoPlayer> autoplay_;
  std::unique_ptr<eng::InputRecorder> recorder_;
  std::unique_ptr<eng::InputReplayer> player_;
  bool fixedStep_ = false;
  long frame_ = 0;
  int levelsReported_ = 0;
  int levelsEnded_ = 0;    // without the bot: levels a replay has passed
  bool inScoring_ = false;
  double startedAt_ = 0, firstFrameAfter_ = 0, lastFrameEnd_ = 0, lastStatsPrint_ = 0;
};

// $XDG_DATA_HOME/nailsalon, or ~/.local/share/nailsalon.
std::string DefaultDataDir();
// The language of the system locale with its region, as in "zh_TW" ("en" when unknown).
std::string SystemLanguage();
