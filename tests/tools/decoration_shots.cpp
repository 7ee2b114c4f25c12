// Developer tool: the player bot plays levels in the real window from a saved progress, and
// pictures of the decoration phase are saved as they happen: the choice panel, the colour list,
// the brush over the nail and half way down it, the painted nail under its stencil, the stencil
// mid-peel and flying off, the jewel list, the jewel waiting
// beside the nail, the jewel landing on the nail, and the five fingers with the design copied (held up as the celebration shows them).
//
//   decoration_shots OUT_DIR DATA_DIR [LEVELS]   (needs a display, e.g. xvfb-run -a)
//
// The bot takes its decoration ways in turn (patterned stencil first, then a jewel, ...); start
// from a progress past the first level, which always takes the jewel.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "GameInWindow.h"
#include "ShotWindow.h"
#include "bot/AutoPlayer.h"
#include "bot/ScreenReader.h"
#include "decoration/Accessory.h"
#include "decoration/StencilBrushPainter.h"
#include "decoration/StencilPeelView.h"
#include "decoration/StencilStepHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/CameraManager.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "progress/Progress.h"
#include "rewards/RewardPhasesControl.h"

namespace {

struct Shooter {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;
  int level = 0;
  std::set<std::string> taken;

  // Frames are drawn only for the pictures: the bot plays at full speed in between.
  void Frame() {
    platform.PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
  }
  // Saves the picture once per level and kind.
  void SaveOnce(const std::string& kind) {
    const std::string name = "level" + std::to_string(level) + "_" + kind;
    if (!taken.insert(name).second) return;
    platform.Render(rt);
    std::fflush(stdout);
    shots::WriteShot(platform, out / (name + ".png"));
  }
};

bool Placed(const std::vector<eng::Ref<eng::GameObject>>& jewels) {
  for (eng::GameObject* jewel : jewels) {
    auto* accessory = jewel ? jewel->GetComponent<Accessory>() : nullptr;
    if (jewel && jewel->activeInHierarchy() && accessory && accessory->isPlaced) return true;
  }
  return false;
}

// A shown jewel still waiting to be dragged.
bool Waiting(const std::vector<eng::Ref<eng::GameObject>>& jewels) {
  for (eng::GameObject* jewel : jewels) {
    auto* accessory = jewel ? jewel->GetComponent<Accessory>() : nullptr;
    if (jewel && jewel->activeInHierarchy() && accessory && !accessory->isTargetFound) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: decoration_shots OUT_DIR DATA_DIR [LEVELS]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  eng::Runtime rt(shots::GameWindowSettings(argv[2], 11));
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  Shooter s{rt, *platform, out};
  // The devices as the game installs them; the sound stays silent.
  shots::StartSilentGame(rt);
  bot::AutoPlayer player(rt, argc > 3 ? std::atoi(argv[3]) : 2, false, std::cout);
  GameplayState* play = nullptr;
  StencilStepHandler* step = nullptr;
  int flyingFrames = -1, choicesShown = 0, coloursShown = 0, jewelsShown = 0, landedFrames = -1, waitingFrames = -1;
  bool inDecoration = false;
  bool doneSeen = false, subscribed = false;
  for (long frame = 0; frame < 60L * 60 * 10 && !player.done(); ++frame) {
    s.Frame();
    if (player.Tick()) break;
    if (!play) {
      eng::GameObject* flow = rt.scenes().Find("GameFlow");
      play = flow ? flow->GetComponent<GameplayState>() : nullptr;
      step = play ? play->gamePlayScene->GetComponentInChildren<StencilStepHandler>(true) : nullptr;
      if (!play || !step) continue;
    }
    const bool decorating = play->mPlayPhasesControl && dynamic_cast<PolishingState*>(play->mPlayPhasesControl->currentPhaseState());
    if (step && !subscribed) {
      subscribed = true;
      step->OnPaintingDone.Add([&] { doneSeen = !Progress::Instance().IsAccessoriesStep(); });
      step->OnAccessoryPlaced.Add([&] { doneSeen = true; });
    }
    if (decorating && !inDecoration) {
      doneSeen = false;
      s.level = Progress::Instance().GlobalLevel();
      std::printf("decorating level %d\n", s.level);
    }
    // The decoration is done: the design goes onto the whole hand (the game copies it when the
    // phase is left; here it is copied a little earlier) and the hand is held up as the
    // celebration shows it, for one picture, before the game goes on.
    if (doneSeen && s.level > 0 && !s.taken.count("level" + std::to_string(s.level) + "_five_fingers")) {
      step->ApplyNailOnFingers();
      play->handModelAllFingers->SetActive(true);
      eng::GameObject* view = CameraManager::Find()->cam5_1;
      eng::Camera* camera = eng::Camera::main();
      const glm::vec3 at = camera->transform().position();
      const glm::quat turn = camera->transform().rotation();
      const float fov = camera->fieldOfView;
      camera->transform().SetPosition(view->transform().position());
      camera->transform().SetRotation(view->transform().rotation());
      if (auto* v = view->GetComponent<eng::VirtualCamera>()) camera->fieldOfView = v->fieldOfView;
      s.SaveOnce("five_fingers");
      camera->transform().SetPosition(at);
      camera->transform().SetRotation(turn);
      camera->fieldOfView = fov;
      play->handModelAllFingers->SetActive(false);
    }
    inDecoration = decorating;
    if (!decorating) continue;
    choicesShown = bot::FindShown(rt, "panel_choices") ? choicesShown + 1 : 0;
    if (choicesShown == 2) s.SaveOnce("choices");
    // Lists are pictured a few frames after they open, once their captions are localised.
    coloursShown = bot::FindShown(rt, "panel_color") ? coloursShown + 1 : 0;
    if (coloursShown == 3) s.SaveOnce("colours");
    jewelsShown = bot::FindShown(rt, "content_normalAccessories") || bot::FindShown(rt, "content_vipAccessories") ? jewelsShown + 1 : 0;
    if (jewelsShown == 3) s.SaveOnce("jewels");
    // The brush over the nail before the stroke, half way down it, and the sheet flying off.
    if (eng::GameObject* brush = step->stencilBrush; brush && brush->activeInHierarchy()) {
      auto* painter = brush->GetComponent<StencilBrushPainter>();
      if (painter && painter->_animatorDelayTimer < 0.0f && painter->_stencilProgress == 0.0f) s.SaveOnce("brush_ready");
      if (painter && painter->_stencilProgress >= 0.25f && !painter->_isAutocompleting) s.SaveOnce("brush_mid_stroke");
    }
    if (step->newSelectedSTencil) {
      auto* flying = step->newSelectedSTencil->GetComponent<StencilPeelView>();
      flyingFrames = flying && flying->_flyingAway ? flyingFrames + 1 : -1;
      if (flyingFrames == 6) s.SaveOnce("stencil_flying");
      auto* peel = step->newSelectedSTencil->GetComponent<StencilPeelView>();
      if (peel && peel->_peelingStarted && peel->_peelProgress == 0.0f) s.SaveOnce("painted_under_stencil");
      if (peel && peel->_peelingStarted && peel->_peelProgress >= 0.45f) s.SaveOnce("stencil_mid_peel");
    }
    // Just before the bot's drag, once the view has come over the nail.
    const bool waiting = jewelsShown == 0 && (Waiting(step->accessories) || Waiting(step->accessories_vip));
    waitingFrames = waiting ? waitingFrames + 1 : -1;
    if (waitingFrames == 26) s.SaveOnce("jewel_waiting");
    if (Placed(step->accessories) || Placed(step->accessories_vip)) {
      if (++landedFrames == 4) s.SaveOnce("jewel_landing");
    } else {
      landedFrames = -1;
    }
  }
  eng::AudioSystem::Uninstall(rt);
  platform->Shutdown();
  return player.exitCode();
}
