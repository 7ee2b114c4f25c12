// Developer tool: the player bot plays levels in the real window, and one picture is saved for
// every screen or phase the frame-time table counts (the first time each is entered, once its
// view has settled), so the look can be compared before and after a change to the renderer.
//
//   phase_shots OUT_DIR DATA_DIR [LEVELS] [SEED]   (needs a display, e.g. xvfb-run -a)
//
// Frames are drawn only for the pictures: the bot plays at full speed in between, and the same
// seed and levels give the same pictures. Each picture's draw calls are printed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "GameInWindow.h"
#include "ShotWindow.h"
#include "bot/AutoPlayer.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Runtime.h"

namespace {
constexpr int kSettleFrames = 100;  // cameras and panels have moved in by then
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: phase_shots OUT_DIR DATA_DIR [LEVELS] [SEED]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  eng::Runtime rt(shots::GameWindowSettings(argv[2], argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1));
  auto window = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  auto* platform = dynamic_cast<eng::SdlPlatform*>(window.get());
  if (!platform) return 1;
  shots::StartSilentGame(rt);
  bot::AutoPlayer player(rt, argc > 3 ? std::atoi(argv[3]) : 2, false, std::cout);
  eng::FrameStats& stats = eng::FrameStats::Of(rt);
  std::set<std::string> taken;
  std::string section = stats.section();
  int inSection = 0, picture = 0;
  for (long frame = 0; frame < 60L * 60 * 30 && !player.done(); ++frame) {
    platform->PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    if (player.Tick()) break;
    if (stats.section() != section) {
      section = stats.section();
      inSection = 0;
    }
    if (++inSection != kSettleFrames || taken.count(section)) continue;
    taken.insert(section);
    platform->Render(rt);
    // The draw calls of the pictured frame, for comparing renderers.
    std::printf("%s: %d draw calls\n", section.c_str(), platform->renderer()->drawCalls());
    std::string name = section;
    for (char& c : name) c = c == '/' ? '_' : c;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", ++picture);
    std::fflush(stdout);
    shots::WriteShot(*platform, out / (prefix + name + ".png"));
  }
  eng::AudioSystem::Uninstall(rt);
  window->Shutdown();
  return player.exitCode();
}
