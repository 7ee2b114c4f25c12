// Developer tool: the painting bot plays free painting in the real window (the preparation phases
// skipped), then a master class, and pictures are saved of the painted nail (when the paint pass ends), the
// blurred nail (when the blur pass ends), the three stripes of the master class and its revealed
// gradient.
//
//   painting_shots [OUT_DIR [free|master]]   (default ./painting_shots, both; needs a display,
//                                             e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "ShotWindow.h"
#include "bot/PaintingBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "decoration/GradientToMaterialSampler.h"
#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/PaintableBlurToolView.h"
#include "decoration/PaintableController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "progress/Progress.h"
#include "services/AbTest.h"

namespace {

struct Shooter {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;
  std::string pending;  // the picture to save after this frame is drawn

  void Frame() {
    shots::StepFrames(rt, platform, 1);
    if (pending.empty()) return;
    shots::WriteShot(platform, out / (pending + ".png"));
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
  auto platform = shots::OpenWindow(rt, shots::Extras::Ui);
  if (!platform) return 1;
  Shooter s{rt, *platform, out, {}};
  InstallGameContent(rt);
  // Day 2 or later: the first level always takes the jewel.
  Progress::Instance().SetCurrentLevel(5);
  StartGame(rt);
  const std::string prefix = masterClass ? "layered_" : "free_";
  int finished = 0;
  PaintableController::RequestBluringStart.Add([&] {
    if (!masterClass) s.pending = prefix + "painted";
  });

  int stripes = 0;
  LayeredNailPaintableTool::RequestShowColorCanvas.Add([&] {
    if (++stripes == 3) s.pending = prefix + "three_stripes";
  });

  PaintableController::StepFinished.Add([&] { ++finished; });

  GameFlow* flow = nullptr;
  PlayPhasesControl* phases = nullptr;
  bot::PaintingBot painter;
  bool begun = false, started = false, blurredShot = false, revealedShot = false;
  int nextTap = 0;
  for (int frame = 0; frame < 60 * 120 && finished == 0; ++frame) {
    s.Frame();
    if (!flow) {
      eng::GameObject* root = rt.scenes().Find("GameFlow");
      if (!root) continue;
      flow = root->GetComponent<GameFlow>();
      phases = root->GetComponent<GameplayState>()->mPlayPhasesControl;
    }
    if (!started) {
      // Straight from the salon front into the level, once the game has settled there.
      if (!flow->CurrentState()) continue;
      started = true;
      if (masterClass) {
        AbTest::inst()->layerNail = true;
        Progress::Instance().SetIS_VIP_LEVEL(true);
        Progress::Instance().SetIS_LayeredNails_LEVEL(true);
      }
      flow->_SwitchState(GameState::Play);
      continue;
    }
    // The preparation phases are skipped: the pictures are of the decoration.
    State* phase = phases->currentPhaseState();
    if (!phase) continue;
    if (!dynamic_cast<PolishingState*>(phase)) {
      phases->_OnPhaseFinished();
      continue;
    }
    // Filing was skipped, so its unfiled nail would stick out round the painted one.
    if (eng::GameObject* filed = rt.scenes().Find("FiledNailParent")) filed->SetActive(false);
    // The button is pressed again until the painting comes up (an advert may cover the screen).
    const bool painting = bot::FindShown(rt, painter.panel()) != nullptr;
    if (!masterClass && !painting && frame >= nextTap && rt.input().synthetic().Idle()) {
      if (auto at = bot::ButtonTouchPoint(rt, "btn_freePainting")) {
        rt.input().synthetic().Tap(*at);
        nextTap = frame + 30;
      }
    }
    // The blurred and the revealed nail are taken near the end of their pass, before the camera
    // moves on.
    if (!blurredShot) {
      if (eng::GameObject* brush = bot::FindShown(rt, "BlurBrush")) {
        if (brush->GetComponent<PaintableBlurToolView>()->currentPosition().z > 6.0f) {
          s.pending = prefix + "blurred";
          blurredShot = true;
        }
      }
    }
    if (!revealedShot) {
      if (eng::GameObject* nail = bot::FindShown(rt, "PaintableNail")) {
        auto* sampler = nail->GetComponent<GradientToMaterialSampler>();
        if (sampler && sampler->isActiveAndEnabled() && sampler->reveal > 0.85f) {
          s.pending = prefix + "revealed";
          revealedShot = true;
        }
      }
    }
    if (bot::FindShown(rt, painter.panel())) {
      if (!begun) painter.Begin(rt);
      begun = true;
      painter.Play(rt, false);
    }
  }
  // The last picture is written after the frame it was asked in.
  s.Frame();
  platform->Shutdown();
  return finished == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "painting_shots";
  std::filesystem::create_directories(out);
  const std::string only = argc > 2 ? argv[2] : "";
  const int free = only == "master" ? 0 : Shoot(out, false);
  const int master = only == "free" ? 0 : Shoot(out, true);
  return free != 0 ? free : master;
}
