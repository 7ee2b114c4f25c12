// Developer tool: plays the powdering phase of a level-3 customer in the real window through taps
// and drags, as the player bot does, and saves a picture of the shape panel, the powder panel, its
// glow tab, the half-shaped blob and the finished acrylic nail.
//
//   powdering_shots [OUT_DIR]   (default ./powdering_shots; needs a display, e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ShotWindow.h"
#include "bot/PowderingBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PowderingState.h"
#include "level/SandingState.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PowderingUiHandler.h"
#include "progress/Progress.h"

namespace {

// The window draws only the frames asked for (`draw`): software GL is slow, the game runs ahead.
struct Shooter : shots::Shooter {
  // Brings the picture up to date after frames that were not drawn.
  void Settle() {
    draw = true;
    Frames(3);
  }
  // Taps the first shown, interactable item of a panel's list.
  bool TapFirstItem(eng::GameObject* content) {
    for (eng::Transform* item : content->transform().children()) {
      eng::GameObject* obj = item->gameObject();
      auto* button = obj->GetComponent<eng::Button>();
      if (obj->isDestroying() || !obj->activeInHierarchy() || !button || !button->IsInteractable()) continue;
      rt.input().synthetic().Tap(obj->GetComponent<eng::RectTransform>()->screenRect().center());
      return true;
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::filesystem::path out = argc > 1 ? argv[1] : "powdering_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  Shooter s{{rt, *platform, out}};
  Progress::Instance().SetCurrentLevel(3);
  Progress::Instance().SetIS_VIP_LEVEL(false);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  eng::GameObject* root = rt.scenes().Find("GameFlow");
  // The customer walks in; the player taps Play on the salon front.
  if (!s.Until([&] { return bot::ButtonTouchPoint(rt, "PlayButton").has_value(); }, 1200)) return 1;
  rt.input().synthetic().Tap(*bot::ButtonTouchPoint(rt, "PlayButton"));
  PlayPhasesControl* phases = root->GetComponent<GameplayState>()->mPlayPhasesControl;
  s.Until([&] { return phases->currentPhaseState() != nullptr; }, 600);
  if (dynamic_cast<SandingState*>(phases->currentPhaseState())) phases->_OnPhaseFinished();
  auto* state = phases->gameObject()->GetComponent<PowderingState>();
  auto* screen = state->powderingUiPanel->GetComponent<PowderingUiHandler>();
  auto* step = state->powderingStep->GetComponent<PowderStepHandler>();

  if (!s.Until([&] { return screen->nailSelectionPanel->activeInHierarchy(); }, 600)) return 1;
  s.Frames(20);
  s.Save("shape_panel");
  if (!s.TapFirstItem(screen->nailShapeContentPanel)) std::printf("no shape to tap\n");
  if (!s.Until([&] { return screen->powderSelectionPanel->activeInHierarchy(); }, 300)) return 1;
  s.Frames(20);
  s.Save("powder_panel");
  if (auto at = bot::ButtonTouchPoint(rt, "GlowTab")) rt.input().synthetic().Tap(*at);
  // The video runs to its end, then the glow tab opens.
  if (!s.Until([&] { return screen->glowtab; }, 900)) return 1;
  s.Frames(20);
  s.Save("powder_panel_glow_tab");
  s.TapFirstItem(screen->contentPanel);

  // From here the bot brushes the bead into the nail through its drags.
  bot::PowderingBot brusher;
  brusher.Begin(rt);
  const auto play = [&] { brusher.Play(rt, false); };
  if (!s.Until([&] { return step->mainPowder && step->mainPowder->gameObject()->activeInHierarchy(); }, 900, play)) return 1;
  float progress = 0.0f;
  bool finished = false;
  ManipulateNailBlob::ProgressChanged.Add(step, [&](float p) { progress = p; });
  ManipulateNailBlob::Finished.Add(step, [&](ManipulateNailBlob*) { finished = true; });
  s.draw = false;
  s.Until([&] { return progress >= 0.6f; }, 3600, play);
  s.Settle();
  s.Save("half_shaped");
  s.draw = false;
  s.Until([&] { return finished; }, 3600, play);
  // The acrylic snaps into the finished nail and sparkles, before the phase moves on.
  s.Settle();
  s.Frames(12);
  s.Save("finished_nail");
  platform->Shutdown();
  return 0;
}
