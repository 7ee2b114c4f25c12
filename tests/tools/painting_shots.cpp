// Developer tool: the player bot plays the first level's polish painting in the real window, and
// then a master class, and pictures are saved of the painted nail (when the paint pass ends), the
// blurred nail (when the blur pass ends), the three stripes of the master class and its revealed
// gradient.
//
//   painting_shots [OUT_DIR]   (default ./painting_shots; needs a display, e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "bot/AutoPlayer.h"
#include "content/GameContent.h"
#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/LayeredNailStartButton.h"
#include "decoration/PaintableController.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "progress/Progress.h"

namespace {

struct Shooter {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;
  std::string pending;  // the picture to save after this frame is drawn

  void Frame() {
    platform.PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    platform.Render(rt);
    if (pending.empty()) return;
    const auto file = out / (pending + ".png");
    std::printf("%s %s\n", platform.SaveScreenshot(file) ? "wrote" : "could not write", file.string().c_str());
    std::fflush(stdout);
    pending.clear();
  }
};

int Shoot(const std::filesystem::path& out, bool masterClass) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.dataDir = out / (masterClass ? "data_master" : "data_free");
  std::filesystem::remove_all(settings.dataDir);
  eng::Runtime rt(settings);
  auto platform = eng::MakeSdlPlatform();
  eng::PlatformOptions options;
  options.width = 540;
  options.height = 960;
  if (!platform->Init(rt, options)) return 1;
  Shooter s{rt, *platform, out, {}};
  InstallGameContent(rt);
  if (masterClass) {
    Progress::Instance().SetIS_VIP_LEVEL(true);
    Progress::Instance().SetIS_LayeredNails_LEVEL(true);
  }
  StartGame(rt);
  const std::string prefix = masterClass ? "layered_" : "free_";
  PaintableController::RequestBluringStart.Add([&] {
    if (!masterClass) s.pending = prefix + "painted";
  });
  PaintableController::RequestBluringFinish.Add([&] {
    if (!masterClass) s.pending = prefix + "blurred";
  });
  int stripes = 0;
  LayeredNailPaintableTool::RequestShowColorCanvas.Add([&] {
    if (++stripes == 3) s.pending = prefix + "three_stripes";
  });
  PaintableController::RequestRevealFinish.Add([&] { s.pending = prefix + "revealed"; });
  bot::AutoPlayer player(rt, 1, false, std::cout);
  bool opened = false;
  PlayPhasesControl* phases = nullptr;
  for (int frame = 0; frame < 60 * 240 && !player.done(); ++frame) {
    s.Frame();
    // The preparation phases are skipped: the pictures are of the decoration.
    if (!phases) {
      if (eng::GameObject* flow = rt.scenes().Find("GameFlow")) {
        if (auto* play = flow->GetComponent<GameplayState>()) phases = play->mPlayPhasesControl;
      }
    } else if (phases->currentPhaseState() && !dynamic_cast<PolishingState*>(phases->currentPhaseState())) {
      phases->_OnPhaseFinished();
    }
    // Until the decoration screen hands master classes over itself, the tool opens it.
    if (masterClass && !opened && rt.scenes().Find("DecorationPanel")) {
      if (eng::GameObject* step = rt.scenes().Find("PaintingStep")) {
        step->GetComponent<LayeredNailStartButton>()->OpenLayeredNail();
        opened = true;
      }
    }
    player.Tick();
  }
  platform->Shutdown();
  return player.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "painting_shots";
  std::filesystem::create_directories(out);
  const int free = Shoot(out, false);
  const int master = Shoot(out, true);
  return free != 0 ? free : master;
}
