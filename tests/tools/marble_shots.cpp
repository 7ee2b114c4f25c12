// Developer tool: plays marble painting in the real window and saves pictures of the poured
// rings, the stirred water and the marbled nails on the five-finger hand. The level is moved
// on to its decoration phase directly; from the decoration screen's marble button on, the
// painting is played by the player bot through touches.
//
//   marble_shots [OUT_DIR]   (default ./marble_shots; needs a display, e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ShotWindow.h"
#include "bot/MarbleBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "framework/CameraManager.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "decoration/StencilStepHandler.h"
#include "marble/MarblePaintingController.h"

namespace {

using shots::Shooter;

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "marble_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  Shooter s{rt, *platform, out};
  // The first level always takes the jewel path; from the fourth on marble painting is offered.
  Progress::Instance().SetCurrentLevel(4);
  Progress::Instance().SetIsMarbleAvailable(true);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  eng::GameObject* flowObject = rt.scenes().Find("GameFlow");
  auto* play = flowObject->GetComponent<GameplayState>();
  PlayPhasesControl* phases = play->mPlayPhasesControl;
  s.Frames(2);
  flowObject->GetComponent<GameFlow>()->_SwitchState(GameState::Play);
  s.Until([&] { return phases->currentPhaseState() != nullptr; }, 600);
  for (int i = 0; i < 3 && !dynamic_cast<PolishingState*>(phases->currentPhaseState()); ++i) {
    phases->_OnPhaseFinished();
    s.Frames(30);
  }
  s.Until([&] { return dynamic_cast<PolishingState*>(phases->currentPhaseState()) != nullptr; }, 600);
  s.Frames(60);
  bot::MarbleBot marble;
  bot::PhaseTurn turn;
  // The decoration screen's marble button, as a player presses it.
  if (!s.Until([&] { return rt.input().synthetic().Idle() && marble.Start(rt); }, 60 * 5)) {
    std::fprintf(stderr, "the decoration screen offers no marble button\n");
    return 1;
  }
  auto playUntil = [&](const std::function<bool()>& done, int maxFrames) {
    return s.Until([&] {
      if (done()) return true;
      marble.Play(rt, turn);
      return false;
    }, maxFrames);
  };
  // Rings: after the sixth drop has spread.
  playUntil([&] { return bot::ButtonTouchPoint(rt, "FinishPouringButton").has_value(); }, 60 * 30);
  s.Frames(90);
  s.Save("marble_rings");
  // Stirred: the bot presses the stir button, then drags its three circles; the picture is
  // taken before its next look, which presses the dip button.
  playUntil([&] { return bot::ButtonTouchPoint(rt, "FinishStiringButton").has_value(); }, 60 * 10);
  for (int drags = 0; drags < bot::MarbleBot::kStirDrags;) {
    if (rt.input().synthetic().Idle()) {
      marble.Play(rt, turn);
      ++drags;
    }
    s.Frames(1);
  }
  s.Until([&] { return rt.input().synthetic().Idle(); }, 60 * 30);
  s.Frames(30);
  s.Save("marble_stirred");
  // Dip: the bot presses the button; the pattern goes onto the nails at 3 s.
  playUntil([&] { return !bot::ButtonTouchPoint(rt, "FinishStiringButton").has_value(); }, 60 * 5);
  s.Frames(60 * 2);
  s.Save("marble_dip");
  s.Frames(60);  // the pattern goes onto the nail 3 s into the dip
  // The five-finger hand as the celebration holds it up, with the design copied onto every nail
  // as the decoration phase does when it ends. The level is held here (the phase would end with
  // the dip) so the hand can be photographed in the decoration's set.
  s.Frames(30);
  MarblePaintingController::MarblePaintingStepFinished.RemoveAll(phases);
  s.Frames(90);  // the dip is over: the camera is back on the worked nail
  s.Save("marble_nail");
  if (auto* polishing = phases->gameObject()->GetComponent<PolishingState>(); polishing && polishing->_stencilStepHandler)
    polishing->_stencilStepHandler->ApplyNailOnFingers();
  play->handModelAllFingers->SetActive(true);
  CameraManager* cameras = CameraManager::Find();
  cameras->DeactivateAllCameras();
  cameras->cam5_1->SetActive(true);
  s.Frames(150);
  s.Save("marble_fingers");
  platform->Shutdown();
  return 0;
}
