#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "engine/core/Runtime.h"
#include "services/ServicesSettings.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiSystem.h"
#include "level/PhaseCheat.h"
#include "services/SystemBrowser.h"

namespace {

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
  if (headless) {
    eng::AudioSystem::Install(runtime, std::make_unique<eng::HeadlessAudioDevice>());
    return;
  }
  eng::AudioSystem::Install(runtime, eng::SdlAudioDevice::OpenOrSilent());
  eng::Haptics::Install(eng::MakeSdlHaptics());
  runtime.openUrl = [](const std::string& url) { SystemBrowser::Open(url); };
}

}  // namespace

std::string DefaultDataDir() {
  std::string xdg = EnvOr("XDG_DATA_HOME", "");
  if (!xdg.empty()) return (std::filesystem::path(xdg) / game_identity::kDataFolderName).string();
  std::string home = EnvOr("HOME", ".");
  return (std::filesystem::path(home) / ".local" / "share" / game_identity::kDataFolderName).string();
}

std::string SystemLanguage() {
  std::string locale = EnvOr("LC_ALL", EnvOr("LC_MESSAGES", EnvOr("LANG", "")));
  // Keep the region ("zh_TW"): it tells Traditional from Simplified Chinese.
  std::string code = locale.substr(0, locale.find_first_of(".@"));
  if (code.empty() || code == "C" || code == "POSIX") return "en";
  return code;
}

int GameApp::Run(const CommandLineOptions& options) {
  eng::RuntimeSettings settings;
  settings.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  settings.logFileName = game_identity::kLogFileName;
  settings.seed = options.seed ? *options.seed
                               : static_cast<std::uint64_t>(
                                     std::chrono::steady_clock::now().time_since_epoch().count());
  settings.language = options.language.empty() ? SystemLanguage() : options.language;
  settings.channel = options.channel;
  settings.headless = options.headless;
  std::error_code ec;
  std::filesystem::create_directories(settings.dataDir, ec);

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

  PhaseCheat::Set(options.cheatPhases);
  if (options.layeredNails) ServicesSettings::Current().remoteConfig["layered_nails"] = *options.layeredNails ? "1" : "0";
  InstallGameContent(runtime);
  StartGame(runtime);
  std::unique_ptr<bot::AutoPlayer> autoplay;
  if (options.autoplay) autoplay = std::make_unique<bot::AutoPlayer>(runtime, *options.autoplay, options.cheatPhases, std::cout);

  long frame = 0;
  while (!runtime.quitRequested()) {
    if (!platform->PumpEvents(runtime)) break;
    const float dt = options.frames || options.headless ? 1.0f / 60.0f : platform->FrameDelta();
    runtime.Frame(dt);
    platform->Render(runtime);
    ++frame;
    if (autoplay && autoplay->Tick()) break;
    if (options.frames && frame >= *options.frames) break;
  }
  // The last frame's changes are already saved; this also covers a quit between frames.
  runtime.prefs().Flush();
  int code = 0;
  if (autoplay) {
    if (!autoplay->done()) autoplay->GameClosed();
    code = autoplay->exitCode();
  }
  if (!options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot)) code = 1;
  eng::AudioSystem::Uninstall(runtime);
  eng::Haptics::Install(nullptr);
  platform->Shutdown();
  return code;
}
