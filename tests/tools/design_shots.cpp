// Developer tool: the player bot plays one whole level in the real window, taking the decoration
// way asked for, and pictures are saved of the finished nail (as the decoration ends), of the
// celebration hand and of the collection's snapshot the game writes of it.
//
//   design_shots OUT_DIR WAY [SHAPE]   WAY: stencil, jewel, free, marble or master;
//                                      SHAPE: the nail shape the bot picks (a master class
//                                      offers no choice and keeps it as set)
//   (needs a display, e.g. xvfb-run -a)
//
// Files: WAY_finished.png, WAY_celebration.png, WAY_snapshot.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "ShotWindow.h"
#include "bot/AutoPlayer.h"
#include "bot/DecorationBot.h"
#include "bot/PowderingBot.h"
#include "content/GameContent.h"
#include "decoration/PaintableController.h"
#include "decoration/StencilStepHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "marble/MarblePaintingController.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "services/AbTest.h"
#include "services/ScreenShotHandler.h"

namespace {

std::optional<bot::DecorationBot::Way> WayOf(const std::string& name) {
  using Way = bot::DecorationBot::Way;
  if (name == "stencil") return Way::PatternedStencil;
  if (name == "jewel") return Way::Jewel;
  if (name == "free") return Way::FreePainting;
  if (name == "marble") return Way::Marble;
  if (name == "master") return Way::PatternedStencil;  // a master class takes no way of its own
  return std::nullopt;
}

std::optional<NailShape> ShapeOf(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(NailShape::Stiletto_Square); ++i) {
    const auto shape = static_cast<NailShape>(i);
    if (name == ToString(shape)) return shape;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || !WayOf(argv[2])) {
    std::fprintf(stderr, "usage: design_shots OUT_DIR stencil|jewel|free|marble|master [SHAPE]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string way = argv[2];
  const std::optional<NailShape> shape = argc > 3 ? ShapeOf(argv[3]) : std::nullopt;
  std::filesystem::create_directories(out);
  const std::filesystem::path data = out / ("data_" + way);
  std::filesystem::remove_all(data);
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.dataDir = data.string();
  settings.seed = std::getenv("SHOT_SEED") ? std::atoi(std::getenv("SHOT_SEED")) : 5;
  settings.headless = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  eng::AudioSystem::Install(rt, std::make_unique<eng::HeadlessAudioDevice>());
  // From the fifth level on every way is offered.
  Progress::Instance().SetCurrentLevel(5);
  Progress::Instance().SetIsMarbleAvailable(true);
  InstallGameContent(rt);
  StartGame(rt);
  bot::AutoPlayer player(rt, 1, false, std::cout);
  if (auto* decoration = player.phaseBot<bot::DecorationBot>()) decoration->SetNextWay(*WayOf(way));
  if (auto* powdering = player.phaseBot<bot::PowderingBot>(); powdering && shape) powdering->SetNextShape(*shape);

  int finishedIn = -1, celebrationIn = -1;
  bool started = false, drawing = false, celebrated = false;
  auto finishAfter = [&](int frames) {
    if (finishedIn < 0) finishedIn = frames;
  };
  StencilStepHandler* step = nullptr;
  PaintableController::StepFinished.Add([&] { finishAfter(0); });
  MarblePaintingController::MarblePaintingStepFinished.Add([&] { finishAfter(0); });
  // The pattern the dip takes from the water, as it goes onto the nail.
  MarblePaintingController::RequestTextureApply.Add([&](std::shared_ptr<eng::Texture> pattern) {
    if (pattern) eng::ImageFile::WritePng(*pattern, out / (way + "_nail_pattern.png"));
  });
  bool listening = false;
  CelebrationState::HandShown.Add([&] {
    celebrationIn = 2;
    ScreenShotHandler* snapshots = ScreenShotHandler::instance();
    if (!snapshots || listening) return;
    listening = true;
    snapshots->OnSnapshotWritten.Add([&](const std::filesystem::path& file) {
      std::error_code error;
      std::filesystem::copy_file(file, out / (way + "_snapshot.png"), std::filesystem::copy_options::overwrite_existing,
                                 error);
      std::printf("snapshot %s%s\n", file.string().c_str(), error ? " (not copied)" : "");
    });
  });
  // The finished nail is the last frame drawn before the level moved on (the celebration clears
  // the work table in the frame it starts); the celebration is drawn afresh.
  auto save = [&](const std::string& kind, bool redraw) {
    if (redraw) platform->Render(rt);
    shots::WriteShot(*platform, out / (way + "_" + kind + ".png"));
  };
  for (long frame = 0; frame < 60L * 60 * 12 && !celebrated; ++frame) {
    platform->PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    GameFlow* flow = root ? root->GetComponent<GameFlow>() : nullptr;
    auto* play = root ? root->GetComponent<GameplayState>() : nullptr;
    if (!flow || !play) continue;
    if (!started) {
      // Straight from the salon front into the level, once the game has settled there.
      if (!flow->CurrentState()) continue;
      started = true;
      if (way == "master") {
        AbTest::inst()->layerNail = true;
        Progress::Instance().SetIS_VIP_LEVEL(true);
        Progress::Instance().SetIS_LayeredNails_LEVEL(true);
      }
      if (shape) Progress::Instance().SelectedNailShape = *shape;
      flow->_SwitchState(GameState::Play);
      continue;
    }
    if (!step && play->gamePlayScene) {
      step = play->gamePlayScene->GetComponentInChildren<StencilStepHandler>(true);
      if (step) {
        step->OnPaintingDone.Add([&] {
          if (!Progress::Instance().IsAccessoriesStep()) finishAfter(45);
        });
        step->OnAccessoryPlaced.Add([&] { finishAfter(0); });
      }
    }
    if (player.Tick()) break;
    // Frames are drawn from the decoration on: what the player sees of the design, and the
    // frame the snapshot is cut from.
    if (!drawing && play->mPlayPhasesControl &&
        dynamic_cast<PolishingState*>(play->mPlayPhasesControl->currentPhaseState()))
      drawing = true;
    if (finishedIn >= 0 && finishedIn-- == 0) save("finished", false);
    if (drawing) platform->Render(rt);
    if (celebrationIn >= 0 && celebrationIn-- == 0) {
      save("celebration", true);
      celebrated = true;
    }
  }
  eng::AudioSystem::Uninstall(rt);
  platform->Shutdown();
  return celebrated ? 0 : 3;
}
