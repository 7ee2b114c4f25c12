// What the picture tools that play the whole game in the window share: their runtime settings
// and the game's boot with the sound silent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "content/GameContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Runtime.h"

namespace shots {

// A drawing run on the data folder `dataDir`, its log kept off the tool's own output.
inline eng::RuntimeSettings GameWindowSettings(const std::filesystem::path& dataDir, std::uint64_t seed) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.dataDir = dataDir;
  settings.seed = seed;
  settings.headless = false;
  return settings;
}

// The sound device as the game installs it, but silent; then the game's content and its boot.
inline void StartSilentGame(eng::Runtime& rt) {
  eng::AudioSystem::Install(rt, std::make_unique<eng::HeadlessAudioDevice>());
  InstallGameContent(rt);
  StartGame(rt);
}

}  // namespace shots
