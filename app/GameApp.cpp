#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/GameIdentity.h"
#include "app/RecordedSession.h"
#include "bot/AutoPlayer.h"
#include "content/GameContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlHaptics.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Haptics.h"
#include "engine/core/HeapTrim.h"
#include "engine/core/InputRecorder.h"
#include "engine/core/InputReplayer.h"
#include "engine/core/InputSession.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WindowPlacement.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/ui/Fonts.h"
#include "services/ServicesSettings.h"
#include "engine/ui/UiSystem.h"
#include "progress/GameData.h"
#include "level/PhaseCheat.h"
#include "services/SystemBrowser.h"

namespace {

// A variable that is set but empty counts as unset, so an empty LC_ALL lets LC_MESSAGES or LANG
// decide.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// UI, sound, haptics and the browser: the real ones in the window, silent ones without it.
void InstallDevices(eng::Runtime& runtime, bool headless) {
  eng::UiSystem::Install(runtime);
  eng::RenderUpdateSystem::Install(runtime);
  // Real glyphs in every run, so headless layouts wrap like the window's.
  if (auto font = eng::SdlFont::Create()) eng::Fonts::Set(font);
  // A headless run ends here: no SDL sound device or haptics are set up, and no opener is given to
  // openUrl, so a test run can't start a browser through it.
  if (headless) {
    eng::AudioSystem::Install(runtime, std::make_unique<eng::HeadlessAudioDevice>());
    return;
  }
  eng::AudioSystem::Install(runtime, eng::SdlAudioDevice::OpenOrSilent());
  eng::Haptics::Install(eng::MakeSdlHaptics());
  runtime.openUrl = [](const std::string& url) { SystemBrowser::Open(url); };
}

// A line of the process's status in KiB (Linux): "VmRSS:" resident now, "VmHWM:" its peak; -1
// where it cannot be read.
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t n = std::char_traits<char>::length(field);
  while (std::getline(status, line)) {
    if (line.compare(0, n, field) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
  }
  return -1;
}

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Without HOME the path starts at ".", so the data lands below the current folder.
std::string DefaultDataDir() {
  std::string xdg = EnvOr("XDG_DATA_HOME", "");
  if (!xdg.empty()) return (std::filesystem::path(xdg) / game_identity::kDataFolderName).string();
  std::string home = EnvOr("HOME", ".");
  return (std::filesystem::path(home) / ".local" / "share" / game_identity::kDataFolderName).string();
}

std::string SystemLanguage() {
  // The inner calls are the fallbacks, so LC_ALL beats LC_MESSAGES, which beats LANG.
  std::string locale = EnvOr("LC_ALL", EnvOr("LC_MESSAGES", EnvOr("LANG", "")));
  // Keep the region ("zh_TW"): it tells Traditional from Simplified Chinese.
  std::string code = locale.substr(0, locale.find_first_of(".@"));
  // "C.UTF-8" has been cut to "C" by now, so it reads as English too.
  if (code.empty() || code == "C" || code == "POSIX") return "en";
  return code;
}

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

int GameApp::Run(const CommandLineOptions& commandLine) {
  startedAt_ = SecondsNow();
  eng::HeapTrim::Configure();
  options_ = commandLine;
  if (!options_.replay.empty() && !LoadReplay()) return 2;
  settings_ = std::make_unique<eng::RuntimeSettings>(MakeSettings());
  std::error_code ec;
  std::filesystem::create_directories(settings_->dataDir, ec);
  // A folder the player named that cannot be one is a mistake to tell at once; the default
  // folder being in the way only costs the saving, so play goes on in memory with a notice.
  if (!options_.dataDir.empty() && !std::filesystem::is_directory(settings_->dataDir, ec)) {
    std::cerr << "nailsalon: --data-dir " << settings_->dataDir
              << " is not a folder and cannot be made one (a file is in its way); give another folder\n";
    return 2;
  }
  if (session_) PlaceRecordedStore(*session_, settings_->dataDir);
  // What a recording starts from, read before the game can change it.
  const std::optional<std::string> storeAtStart =
      options_.record.empty() ? std::nullopt
                              : ReadWholeFile(StoreFile(settings_->dataDir), eng::InputSession::kMaxStoreBytes);
  runtime_ = std::make_unique<eng::Runtime>(*settings_);
  eng::FrameStats::Of(*runtime_).SetKeepHistory(options_.stats);
  if (!OpenPlatform()) return 1;
  BeginPlay();
  StartRecordingOrReplay(storeAtStart);
  RunFrames();
  return Finish();
}

bool GameApp::LoadReplay() {
  std::optional<eng::InputSession> session = LoadSession(options_.replay);
  if (!session) return false;
  TakeRecordedSettings(session->header, options_);
  session_ = std::make_unique<eng::InputSession>(std::move(*session));
  return true;
}

eng::RuntimeSettings GameApp::MakeSettings() const {
  eng::RuntimeSettings settings;
  settings.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  settings.logFileName = game_identity::kLogFileName;
  settings.seed = options_.seed ? *options_.seed
                                : static_cast<std::uint64_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count());
  settings.language = options_.language.empty() ? SystemLanguage() : options_.language;
  settings.channel = options_.channel;
  settings.headless = options_.headless;
  settings.writeBehind = true;
  return settings;
}

bool GameApp::OpenPlatform() {
  platform_ = options_.headless ? eng::MakeHeadlessPlatform() : eng::MakeSdlPlatform();
  if (!platform_->Init(*runtime_, WindowOptions())) {
    std::cerr << "nailsalon: the window cannot open: " << platform_->initError() << "; --headless runs without one\n";
    return false;
  }
  InstallDevices(*runtime_, options_.headless);
  return true;
}

eng::PlatformOptions GameApp::WindowOptions() const {
  eng::PlatformOptions o;
  o.title = game_identity::kWindowTitle;
  o.preferGles = EnvOr(game_identity::kGlFlavourVariable, "") == "es";
  // A replay opens as a new window would and leaves the player's placement alone.
  o.rememberPlacement = !player_ && options_.replay.empty();
  if (o.rememberPlacement) {
    std::string problem;
    if (std::optional<eng::WindowPlacement> last = eng::WindowPlacement::Load(runtime_->prefs(), &problem)) {
      o.width = last->size.x;
      o.height = last->size.y;
      o.position = last->position;
      o.fullscreen = last->fullscreen;
      o.maximized = last->maximized;
      o.keepShape = false;
    } else if (!problem.empty()) {
      eng::Debug::LogWarning("The window's saved placement is unusable (" + problem + "); it opens at the default size");
    }
  }
  if (options_.window) {
    o.width = options_.window->width;
    o.height = options_.window->height;
    o.fullscreen = o.maximized = false;
    o.keepShape = false;
  }
  if (options_.fullscreen) o.fullscreen = true;
  return o;
}

void GameApp::BeginPlay() {
  eng::Debug::Log("Game tables from " + GameDataDir().string());
  PhaseCheat::Set(options_.cheatPhases);
  // The command line's feature switches go into this run's local remote configuration.
  if (options_.spinWheel) ServicesSettings::Current().remoteConfig["spin_wheel"] = *options_.spinWheel ? "1" : "0";
  if (options_.layeredNails) ServicesSettings::Current().remoteConfig["layered_nails"] = *options_.layeredNails ? "1" : "0";
  InstallGameContent(*runtime_);
  StartGame(*runtime_);
  if (options_.autoplay) {
    autoplay_ = std::make_unique<bot::AutoPlayer>(*runtime_, *options_.autoplay, options_.cheatPhases, std::cout);
  }
}

void GameApp::StartRecordingOrReplay(const std::optional<std::string>& storeAtStart) {
  fixedStep_ = options_.frames || options_.headless;
  if (!options_.record.empty()) {
    const eng::InputSession::Header header =
        RecordingHeader(*settings_, runtime_->input(), options_.cheatPhases, fixedStep_, storeAtStart);
    recorder_ = std::make_unique<eng::InputRecorder>(options_.record, header, runtime_->input());
  }
  if (session_) player_ = std::make_unique<eng::InputReplayer>(std::move(*session_), runtime_->input());
}

void GameApp::RunFrames() {
  while (!runtime_->quitRequested()) {
    if (player_ && player_->done()) break;
    if (!platform_->PumpEvents(*runtime_)) break;
    if (!RunFrame()) break;
  }
  if (recorder_) recorder_->Finish(frame_);
}

bool GameApp::RunFrame() {
  float dt = fixedStep_ ? 1.0f / 60.0f : platform_->FrameDelta();
  // A replay runs at the recording's steps however fast this machine draws.
  if (player_) dt = player_->BeforeFrame(player_->session().header.fixedStep ? 1.0f / 60.0f : dt);
  runtime_->Frame(dt);
  platform_->Render(*runtime_);
  if (recorder_) recorder_->FrameEnded(frame_, dt);
  ++frame_;
  CountFrame();
  const bool autoplayEnded = autoplay_ && autoplay_->Tick();
  ReportMemory();
  if (autoplayEnded) return false;
  return !(options_.frames && frame_ >= *options_.frames);
}

// A level is over when the game is back at the salon front (or its upgrades) after a level's
// scoring; the bot counts the same way from what it sees, and a replay counts it here.
int GameApp::LevelsEnded() {
  if (autoplay_) return autoplay_->levelsDone();
  const std::string& section = eng::FrameStats::Of(*runtime_).section();
  if (section == "Scoring") {
    inScoring_ = true;
  } else if (inScoring_ && (section == "Hub" || section == "Salon")) {
    inScoring_ = false;
    ++levelsEnded_;
  }
  return levelsEnded_;
}

void GameApp::ReportMemory() {
  if (!options_.printMemory) return;
  const int levels = LevelsEnded();
  if (levels <= levelsReported_) return;
  levelsReported_ = levels;
  std::cout << "memory: level " << levelsReported_ << " resident " << StatusKiB("VmRSS:") << " KiB peak "
            << StatusKiB("VmHWM:") << " KiB" << std::endl;
}

void GameApp::CountFrame() {
  const double now = SecondsNow();
  if (frame_ == 1) firstFrameAfter_ = now - startedAt_;
  eng::FrameStats::Of(*runtime_).FrameEnded(frame_ == 1 ? firstFrameAfter_ : now - lastFrameEnd_);
  lastFrameEnd_ = now;
  if (options_.statsEvery && now - lastStatsPrint_ >= *options_.statsEvery) {
    if (lastStatsPrint_ > 0) PrintStats();
    lastStatsPrint_ = now;
  }
}

void GameApp::PrintStats() const {
  std::cout << "stats: " << frame_ << " frames, the first shown " << static_cast<long>(firstFrameAfter_ * 1000.0 + 0.5)
            << " ms after start; resident " << StatusKiB("VmRSS:") << " KiB, peak " << StatusKiB("VmHWM:")
            << " KiB; times in ms\n"
            << eng::FrameStats::Of(*runtime_).Table() << std::flush;
}

int GameApp::ReplayExitCode() const {
  if (!player_) return 0;
  std::cout << "replay: " << frame_ << " of " << player_->framesToRun() << " recorded frames played\n";
  if (frame_ >= player_->framesToRun()) return 0;
  std::cerr << "nailsalon: the replay stopped before its last frame\n";
  return 1;
}

int GameApp::Finish() {
  int code = ReplayExitCode();
  if (options_.stats) PrintStats();
  // The last frame's changes are on their way to the disk; this also covers a quit between
  // frames, and waits until every change is written.
  runtime_->prefs().Save();
  if (autoplay_) {
    if (!autoplay_->done()) autoplay_->GameClosed();
    code = autoplay_->exitCode();
  }
  if (!options_.screenshot.empty() && !platform_->SaveScreenshot(options_.screenshot)) code = 1;
  eng::AudioSystem::Uninstall(*runtime_);
  eng::Haptics::Install(nullptr);
  platform_->Shutdown();
  // The window's placement, saved as it closed.
  runtime_->prefs().Flush();
  return code;
}
