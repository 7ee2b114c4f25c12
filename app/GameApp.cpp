/*
 * Carries one run of the game from its options to its exit code. Run first settles the seed,
 * language and data folder, taking them from the recorded session when there is one, and only then
 * builds the runtime, the platform, the devices and the game content, in that order. The frame
 * loop then pumps events, steps the runtime and draws, while an optional recorder, replayer or bot
 * hooks in at fixed points of each frame. Afterwards it saves the preferences, works out the exit
 * code and takes the devices down before the platform.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <iostream>

#include "app/GameIdentity.h"
#include "bot/AutoPlayer.h"
#include "content/GameContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlHaptics.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Haptics.h"
#include "engine/core/InputRecorder.h"
#include "engine/core/InputReplayer.h"
#include "engine/core/InputSession.h"
#include "engine/core/Runtime.h"
#include "services/ServicesSettings.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/ui/Fonts.h"
#include "services/ServicesSettings.h"
#include "engine/ui/UiSystem.h"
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

// The switch of a recorded session that plays with the phase cheat.
constexpr const char* kCheatPhasesOption = "--cheat-phases";

// The preferences store of a data folder (where the engine's runtime keeps it).
std::filesystem::path StoreFile(const std::filesystem::path& dataDir) { return dataDir / "preferences.jsonl"; }

// An empty file gives an empty string, while a missing, unopenable or too large one gives nothing;
// PlaceRecordedStore relies on that difference. The size is checked first, so an oversized file is
// never loaded into memory.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads a recorded session; on failure says why on stderr and answers nothing.
std::optional<eng::InputSession> LoadSession(const std::string& file) {
  // The product is 2^30, which still fits a 32-bit unsigned; a limit of 4 GiB written this way
  // would wrap to 0.
  constexpr std::uintmax_t kMaxSessionBytes = 1024u * 1024u * 1024u;
  std::optional<std::string> text = ReadWholeFile(file, kMaxSessionBytes);
  if (!text) {
    std::cerr << "nailsalon: cannot read the recorded session " << file << " (missing, unreadable or over 1 GiB)\n";
    return std::nullopt;
  }
  std::string error;
  std::optional<eng::InputSession> session = eng::InputSession::Parse(*text, error);
  if (!session) std::cerr << "nailsalon: " << file << " is not a session that can be replayed: " << error << '\n';
  return session;
}

// A replay starts from the progress its recording started from. It is put into a data folder
// that has no progress yet; a folder with progress of its own is never overwritten.
void PlaceRecordedStore(const eng::InputSession& session, const std::filesystem::path& dataDir) {
  const std::filesystem::path store = StoreFile(dataDir);
  std::error_code ec;
  const bool exists = std::filesystem::exists(store, ec);
  // Empty when the recording started without stored progress, which is a different case from
  // progress that is an empty text.
  const std::optional<std::string> recorded = session.header.store;
  if (!exists && recorded) {
    std::ofstream out(store, std::ios::binary);
    out << *recorded;
    if (!out) std::cerr << "nailsalon: cannot write the recorded progress into " << store << "; the replay may differ\n";
    return;
  }
  // Equal contents pass silently, for the folder already holds what the recording started from.
  // Progress in the folder and none in the recording counts as a difference. With neither, both
  // branches are skipped and the replay starts fresh, as the recording did.
  if (exists && ReadWholeFile(store, eng::InputSession::kMaxStoreBytes) != recorded) {
    std::cerr << "nailsalon: " << dataDir << " holds progress of its own, which the replay keeps and starts from; "
              << "replay into an empty --data-dir to start where the recording did\n";
  }
}

// The process's resident memory in KiB (Linux), or -1 where it cannot be read.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The 6 skips "VmRSS:"; strtol then passes over the blanks and stops at the unit, so "VmRSS:
    // 51234 kB" gives 51234.
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// A replay plays with the seed, language, channel and switches of its recording.
void TakeRecordedSettings(const eng::InputSession::Header& header, CommandLineOptions& options) {
  // Seed and language can be replaced without losing a choice of the user, because the parser
  // refuses --seed and --lang beside --replay. It refuses --cheat-phases too, so the flag is false
  // here unless the header names it.
  options.seed = header.seed;
  options.language = header.language;
  options.channel = header.channel;
  for (const std::string& o : header.options) {
    if (o == kCheatPhasesOption) options.cheatPhases = true;
    else std::cerr << "nailsalon: the recorded session names an unknown option '" << o << "'; ignored\n";
  }
}

eng::InputSession::Header RecordingHeader(const eng::RuntimeSettings& settings, const eng::Input& input, bool cheatPhases,
                                          bool fixedStep, const std::optional<std::string>& storeAtStart) {
  eng::InputSession::Header header;
  // Seed and language come from the settings, not the options: there a clock seed or the system
  // locale has already become a definite value, which a replay on another machine can repeat.
  header.seed = settings.seed;
  header.screenWidth = input.screenWidth();
  header.screenHeight = input.screenHeight();
  header.language = settings.language;
  header.channel = settings.channel;
  if (cheatPhases) header.options.push_back(kCheatPhasesOption);
  header.fixedStep = fixedStep;
  header.store = storeAtStart;
  return header;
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

// Returns 2 when the session to replay can't be loaded, and 1 when the platform doesn't start, a
// replay stops early or the screenshot can't be saved. With the bot, its own exit code counts
// unless the screenshot fails.
int GameApp::Run(const CommandLineOptions& commandLine) {
  CommandLineOptions options = commandLine;
  std::optional<eng::InputSession> session;
  if (!options.replay.empty()) {
    session = LoadSession(options.replay);
    if (!session) return 2;
    TakeRecordedSettings(session->header, options);
  }
  eng::RuntimeSettings settings;
  settings.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  settings.logFileName = game_identity::kLogFileName;
  // Tests whether a seed was given, so "--seed 0" is used as it is and doesn't fall back to the
  // clock.
  settings.seed = options.seed ? *options.seed
                               : static_cast<std::uint64_t>(
                                     std::chrono::steady_clock::now().time_since_epoch().count());
  settings.language = options.language.empty() ? SystemLanguage() : options.language;
  settings.channel = options.channel;
  settings.headless = options.headless;
  std::error_code ec;
  std::filesystem::create_directories(settings.dataDir, ec);
  // Comes after the folder is made, since opening the file wouldn't create it, and before the
  // runtime is built on that folder.
  if (session) PlaceRecordedStore(*session, settings.dataDir);
  // What a recording starts from, read before the game can change it.
  const std::optional<std::string> storeAtStart =
      options.record.empty() ? std::nullopt : ReadWholeFile(StoreFile(settings.dataDir), eng::InputSession::kMaxStoreBytes);

  eng::Runtime runtime(settings);
  std::unique_ptr<eng::Platform> platform = options.headless ? eng::MakeHeadlessPlatform() : eng::MakeSdlPlatform();
  eng::PlatformOptions platformOptions;
  platformOptions.title = game_identity::kWindowTitle;
  platformOptions.preferGles = EnvOr(game_identity::kGlFlavourVariable, "") == "es";
  if (!platform->Init(runtime, platformOptions)) {
    std::cerr << "nailsalon: the window couldn't be opened (see the log above); --headless runs without one\n";
    return 1;
  }
  InstallDevices(runtime, options.headless);

  // Set in each run, with false too, so that a value from an earlier Run in the same process
  // doesn't carry over.
  PhaseCheat::Set(options.cheatPhases);
  // The command line's feature switches go into this run's local remote configuration.
  if (options.spinWheel) ServicesSettings::Current().remoteConfig["spin_wheel"] = *options.spinWheel ? "1" : "0";
  if (options.layeredNails) ServicesSettings::Current().remoteConfig["layered_nails"] = *options.layeredNails ? "1" : "0";
  // The cheat and the remote values are in place by now, so content and game start with this run's
  // switches.
  InstallGameContent(runtime);
  StartGame(runtime);
  std::unique_ptr<bot::AutoPlayer> autoplay;
  if (options.autoplay) autoplay = std::make_unique<bot::AutoPlayer>(runtime, *options.autoplay, options.cheatPhases, std::cout);

  const bool fixedStep = options.frames || options.headless;
  std::unique_ptr<eng::InputRecorder> recorder;
  if (!options.record.empty()) {
    const eng::InputSession::Header header = RecordingHeader(settings, runtime.input(), options.cheatPhases, fixedStep, storeAtStart);
    recorder = std::make_unique<eng::InputRecorder>(options.record, header, runtime.input());
  }
  std::unique_ptr<eng::InputReplayer> player;
  // The session is moved away here; from now on its header must be read through player->session(),
  // as the loop does. Recorder, replayer and bot are declared after the runtime and so are
  // destroyed before it.
  if (session) player = std::make_unique<eng::InputReplayer>(std::move(*session), runtime.input());

  long frame = 0;
  int levelsReported = 0;
  while (!runtime.quitRequested()) {
    if (player && player->done()) break;
    if (!platform->PumpEvents(runtime)) break;
    float dt = fixedStep ? 1.0f / 60.0f : platform->FrameDelta();
    // A replay runs at the recording's steps however fast this machine draws.
    if (player) dt = player->BeforeFrame(player->session().header.fixedStep ? 1.0f / 60.0f : dt);
    runtime.Frame(dt);
    platform->Render(runtime);
    // Numbers frames from 0 and comes before the increment: after three frames the recorder has
    // seen 0, 1 and 2, and Finish gets the count, 3.
    if (recorder) recorder->FrameEnded(frame, dt);
    ++frame;
    // The result is kept rather than acted on at once, so the memory line of the last level is
    // still printed before the loop ends.
    const bool autoplayEnded = autoplay && autoplay->Tick();
    if (autoplay && options.printMemory && autoplay->levelsDone() > levelsReported) {
      levelsReported = autoplay->levelsDone();
      std::cout << "memory: level " << levelsReported << " resident " << ResidentKiB() << " KiB" << std::endl;
    }
    if (autoplayEnded) break;
    if (options.frames && frame >= *options.frames) break;
  }
  if (recorder) recorder->Finish(frame);
  int code = 0;
  if (player) {
    std::cout << "replay: " << frame << " of " << player->framesToRun() << " recorded frames played\n";
    // Reached when something other than the replay's own end stopped the loop, such as a closed
    // window or a smaller --frames.
    if (frame < player->framesToRun()) {
      std::cerr << "nailsalon: the replay stopped before its last frame\n";
      code = 1;
    }
  }
  // The last frame's changes are already saved; this also covers a quit between frames.
  runtime.prefs().Flush();
  if (autoplay) {
    // The loop ended before the bot was through, so it is told before its exit code is read.
    if (!autoplay->done()) autoplay->GameClosed();
    code = autoplay->exitCode();
  }
  // Has to come before Shutdown, while the platform still has the last frame to save.
  if (!options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot)) code = 1;
  // Sound and haptics go first, since in the window they are SDL devices and Shutdown ends the
  // platform beneath them.
  eng::AudioSystem::Uninstall(runtime);
  eng::Haptics::Install(nullptr);
  platform->Shutdown();
  return code;
}
