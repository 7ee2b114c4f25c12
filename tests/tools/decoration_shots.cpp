// Developer tool: plays a level in the real window up to the decoration phase (the bot plays
// sanding, powdering and filing), then decorates the nail one way through the screen and saves
// pictures along it.
//
//   decoration_shots OUT_DIR stencil|jewel [NAIL_SHAPE] [vip]   (needs a display: xvfb-run -a)
//
// stencil: the choice panel, the pattern list, the painted nail under its stencil, the stencil
// mid-peel and the five fingers with the design; jewel: the jewel list, the jewel landing on
// the nail and the five fingers wearing it.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bot/DecorationBot.h"
#include "bot/FilingBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "decoration/Accessory.h"
#include "decoration/StencilPeelView.h"
#include "decoration/StencilStepHandler.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/CameraManager.h"
#include "framework/GameFlow.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "progress/Progress.h"

namespace {

struct Shooter {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform.PumpEvents(rt);
      rt.Frame(1.0f / 60.0f);
      platform.Render(rt);
    }
  }
  bool Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void Save(const std::string& name) {
    const auto file = out / (name + ".png");
    std::printf("%s %s\n", platform.SaveScreenshot(file) ? "wrote" : "could not write", file.string().c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: decoration_shots OUT_DIR stencil|jewel [NAIL_SHAPE] [vip]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const bool jewel = std::string(argv[2]) == "jewel";
  const std::optional<NailShape> shape = argc > 3 ? ParseNailShape(argv[3]) : std::optional<NailShape>(NailShape::Coffin);
  const bool vip = argc > 4 && std::string(argv[4]) == "vip";
  std::filesystem::create_directories(out);

  eng::RuntimeSettings settings;
  settings.logToStderr = true;
  eng::Runtime rt(settings);
  auto platform = eng::MakeSdlPlatform();
  eng::PlatformOptions options;
  options.width = 540;
  options.height = 960;
  if (!platform->Init(rt, options)) return 1;
  Shooter s{rt, *platform, out};
  // Past the first level, which always takes the jewel.
  Progress::Instance().SetCurrentLevel(7);
  Progress::Instance().SetIS_VIP_LEVEL(vip);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  auto* flow = rt.scenes().Find("GameFlow")->GetComponent<GameFlow>();
  auto* play = rt.scenes().Find("GameFlow")->GetComponent<GameplayState>();
  if (!flow || !play) return 1;
  flow->_SwitchState(GameState::Play);
  PlayPhasesControl* phases = play->mPlayPhasesControl;
  s.Until([&] { return phases->currentPhaseState() != nullptr; }, 600);
  Progress::Instance().SelectedNailShape = shape.value_or(NailShape::Coffin);
  // Straight to filing; its bot files the nail, which then goes on to the decoration.
  while (phases->currentPhaseState() && !dynamic_cast<FillingState*>(phases->currentPhaseState())) {
    phases->_OnPhaseFinished();
    s.Frames(2);
  }
  bot::FilingBot filing;
  filing.Begin(rt);
  s.Until([&] {
    if (dynamic_cast<PolishingState*>(phases->currentPhaseState())) return true;
    if (bot::FindShown(rt, "FilingPanel")) filing.Play(rt, false);
    return false;
  }, 60 * 90);
  s.Frames(150);
  s.Save(jewel ? "jewel_choices" : "choices");

  bot::DecorationBot decor;
  decor.SetNextWay(jewel ? bot::DecorationBot::Way::Jewel : bot::DecorationBot::Way::PatternedStencil);
  decor.Begin(rt);
  auto playUntil = [&](const std::function<bool()>& done, int maxFrames) {
    return s.Until([&] {
      if (done()) return true;
      if (bot::FindShown(rt, "DecorationPanel")) decor.Play(rt, false);
      return false;
    }, maxFrames);
  };
  StencilStepHandler* step = play->gamePlayScene->GetComponentInChildren<StencilStepHandler>(true);
  if (!jewel) {
    playUntil([&] { return bot::FindShown(rt, "panel_color") != nullptr; }, 600);
    s.Save("pattern_chosen_colours");
    playUntil([&] { return bot::FindShown(rt, "TutorialHand") && !bot::FindShown(rt, "Bottle"); }, 900);
    s.Frames(20);
    s.Save("painted_under_stencil");
    // Half a peel, by hand: a short drag down.
    const float h = static_cast<float>(rt.input().screenHeight());
    rt.input().synthetic().Drag({{270.0f, h * 0.6f}, {270.0f, h * 0.5f}}, 20);
    s.Frames(40);
    s.Save("stencil_mid_peel");
    playUntil([&] { return !dynamic_cast<PolishingState*>(phases->currentPhaseState()); }, 1200);
  } else {
    playUntil([&] { return bot::FindShown(rt, "content_normalAccessories") || bot::FindShown(rt, "content_vipAccessories"); }, 1200);
    s.Frames(30);
    s.Save("jewel_list");
    playUntil([&] {
      for (eng::GameObject* a : step ? step->accessories : std::vector<eng::GameObject*>{}) {
        auto* acc = a->GetComponent<Accessory>();
        if (a->activeInHierarchy() && acc && acc->isPlaced) return true;
      }
      for (eng::GameObject* a : step ? step->accessories_vip : std::vector<eng::GameObject*>{}) {
        auto* acc = a->GetComponent<Accessory>();
        if (a->activeInHierarchy() && acc && acc->isPlaced) return true;
      }
      return false;
    }, 1200);
    s.Frames(6);
    s.Save("jewel_landing");
    playUntil([&] { return !dynamic_cast<PolishingState*>(phases->currentPhaseState()); }, 1200);
  }
  // The whole hand with the design, as the celebration holds it up.
  play->handModelAllFingers->SetActive(true);
  CameraManager* cameras = CameraManager::Find();
  cameras->DeactivateAllCameras();
  cameras->cam5_1->SetActive(true);
  s.Frames(120);
  s.Save(jewel ? "jewel_five_fingers" : "five_fingers");
  platform->Shutdown();
  return 0;
}
