// Developer tool: plays levels with the phase cheat in the real window and photographs the
// reward screens: the celebration, the score (regular and VIP), the tip jar, the prize wheel
// mid-spin and its prize popup.
//
//   reward_shots [OUT_DIR] [day|wheel|vip]   (default ./reward_shots day; needs a display,
//                                            e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <typeinfo>
#include "ShotWindow.h"
#include "level/FillingState.h"
#include "level/PlayPhasesControl.h"
#include "preparation/FilingSystem.h"
#include <string>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PhaseCheat.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/ScoringState.h"
#include "rewards/ScoringUi.h"
#include "rewards/SpinWheelState.h"
#include "rewards/SpinWheelUi.h"
#include "rewards/TipJarState.h"
#include "rewards/TipJarUi.h"
#include "services/AbTest.h"

namespace {

struct Shooter : shots::Shooter {
  // Game time without drawing, to get through the play phases quickly.
  bool Skip(const std::function<bool()>& done, int maxFrames) {
    draw = false;
    const bool reached = Until(done, maxFrames);
    draw = true;
    return reached;
  }
};

void Press(eng::GameObject* button) {
  if (button && button->activeInHierarchy()) button->GetComponent<eng::Button>()->Press();
}

struct Scenario {
  int level;
  bool vip;
  bool wheel;
  std::string tag;
};

int Shoot(const std::filesystem::path& out, const Scenario& sc) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.seed = 7;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  Shooter s{{rt, *platform, out}};
  Progress& p = Progress::Instance();
  p.SetCurrentLevel(sc.level);
  p.SetIS_VIP_LEVEL(sc.vip);
  p.SetCurrency(1250);
  PhaseCheat::Set(true);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  eng::GameObject* root = rt.scenes().Find("GameFlow");
  auto* flow = root->GetComponent<GameFlow>();
  auto* play = root->GetComponent<GameplayState>();
  RewardPhasesControl* rewards = play->mRewardPhasesControl;
  if (AbTest* flags = AbTest::inst()) flags->spinWheel = sc.wheel;
  s.Frames(30);
  flow->_SwitchState(GameState::Play);
  auto* celebration = rewards->gameObject()->GetComponent<CelebrationState>();
  auto* filing = play->mPlayPhasesControl->gameObject()->GetComponent<FillingState>();
  const auto atCelebration = [&] {
    // Filing waits for its camera move in the window; here the file is done at once.
    if (play->mPlayPhasesControl->currentPhaseState() == filing) filing->filingSystem->FILING_DONE = true;
    return dynamic_cast<CelebrationState*>(rewards->currentPhaseState()) != nullptr;
  };
  if (!s.Skip(atCelebration, 60 * 120)) {
    State* at = play->mPlayPhasesControl->currentPhaseState();
    std::printf("the level did not reach its celebration (flow at %s, phase %s)\n",
                flow->CurrentState() ? typeid(*flow->CurrentState()).name() : "none", at ? typeid(*at).name() : "none");
    return 1;
  }
  s.Until([&] { return celebration->handShown() && celebration->btn_next->activeInHierarchy(); }, 600);
  s.Frames(70);
  if (!sc.vip) s.Save("celebration" + sc.tag);
  Press(celebration->btn_next);
  ScoringUi* scoring = rewards->gameObject()->GetComponent<ScoringState>()->scoringUi();
  s.Until([&] { return scoring->flight.coinsInFlight() >= 12; }, 600);
  if (!sc.vip) s.Save("scoring_coins" + sc.tag);
  s.Until([&] { return scoring->skip_btn->activeInHierarchy(); }, 600);
  s.Frames(20);
  s.Save(sc.vip ? "scoring_vip" : "scoring" + sc.tag);
  Press(scoring->skip_btn);
  s.Frames(2);
  if (dynamic_cast<TipJarState*>(rewards->currentPhaseState())) {
    TipJarUi* jar = rewards->gameObject()->GetComponent<TipJarState>()->mTipJarUi->GetComponent<TipJarUi>();
    s.Until([&] { return jar->btn_skip->activeInHierarchy(); }, 600);
    s.Frames(20);
    s.Save("tipjar");
    Press(jar->btn_skip);
    s.Frames(2);
  }
  if (dynamic_cast<SpinWheelState*>(rewards->currentPhaseState())) {
    SpinWheelUi* wheel = rewards->gameObject()->GetComponent<SpinWheelState>()->mSpinWheelUi->GetComponent<SpinWheelUi>();
    s.Frames(20);
    s.Save("wheel");
    Press(wheel->firstSpin_btn);
    s.Frames(80);
    s.Save("wheel_spinning");
    s.Until([&] { return wheel->countinue_btn->activeInHierarchy(); }, 1200);
    s.Frames(10);
    s.Save("wheel_reward");
    Press(wheel->countinue_btn);
  }
  s.Frames(60);
  platform->Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "reward_shots";
  std::filesystem::create_directories(out);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // One scenario per run (the window is opened once per process): level 3 closes the first day
  // (tip jar), level 4 brings the wheel, a VIP comes after level 2.
  const std::string which = argc > 2 ? argv[2] : "day";
  if (which == "wheel") return Shoot(out, {4, false, true, "_level4"});
  if (which == "vip") return Shoot(out, {3, true, false, ""});
  return Shoot(out, {3, false, false, ""});
}
