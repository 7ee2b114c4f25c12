// Developer tool: plays the filing phase of the first level in the real window for some nail
// shapes and saves a picture before filing, halfway through and when the nail is filed.
//
//   filing_shots [OUT_DIR] [SHAPE ...]   (default ./filing_shots and Coffin Stiletto Edge;
//                                         needs a display, e.g. xvfb-run -a)
//   filing_shots OUT_DIR hand SHAPE TONE  the five-finger hand held up, with that shape's nails
//                                         and skin tone, as the celebration shows it
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ShotWindow.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/CameraManager.h"
#include "level/PlayPhasesControl.h"
#include "framework/GameFlow.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "preparation/FilingSystem.h"
#include "progress/Progress.h"

namespace {

using shots::Shooter;

int ShootShape(const std::filesystem::path& out, NailShape shape) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt);
  if (!platform) return 1;
  Shooter s{rt, *platform, out};
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  auto* play = rt.scenes().Find("GameFlow")->GetComponent<GameplayState>();
  PlayPhasesControl* phases = play->mPlayPhasesControl;
  s.Until([&] { return phases->currentPhaseState() != nullptr; }, 600);
  // The powdering tools come with their own step; here the choice is made for them.
  Progress::Instance().SelectedNailShape = shape;
  phases->_OnPhaseFinished();
  FilingSystem* filing = phases->gameObject()->GetComponent<FillingState>()->filingSystem;
  const std::string name = ToString(shape);
  s.Until([&] { return filing->enableFiling && filing->nail; }, 300);
  s.Frames(30);
  s.Save(name + "_before");
  auto at = bot::ProjectToScreen(rt, filing->nail->transform().position());
  if (!at) return 1;
  rt.input().synthetic().Press(*at);
  for (int i = 0; i < 200; ++i) rt.input().synthetic().DragTo(*at + glm::vec2(i % 2 ? 30.0f : -30.0f, 0.0f), 8);
  s.Until([&] { return filing->filing_step >= 1 || filing->FILING_DONE; }, 600);
  // The camera glides to the left side's view over a second.
  s.Frames(75);
  s.Save(name + "_during");
  s.Until([&] { return filing->filingTool && !filing->filingTool->activeSelf(); }, 1200);
  rt.input().synthetic().Clear();
  rt.input().synthetic().Release();
  s.Frames(70);
  s.Save(name + "_after");
  platform->Shutdown();
  return 0;
}

// The five-finger hand under the celebration view, after its sparkles have started.
int ShootHand(const std::filesystem::path& out, NailShape shape, int tone) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt);
  if (!platform) return 1;
  Shooter s{rt, *platform, out};
  Progress::Instance().skinColorForNextCharacter = tone;
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  auto* play = rt.scenes().Find("GameFlow")->GetComponent<GameplayState>();
  s.Until([&] { return play->mPlayPhasesControl->currentPhaseState() != nullptr; }, 600);
  Progress::Instance().SelectedNailShape = shape;
  play->gamePlayScene->SetActive(true);
  play->handModelAllFingers->SetActive(true);
  CameraManager* cameras = CameraManager::Find();
  cameras->DeactivateAllCameras();
  cameras->cam5_1->SetActive(true);
  s.Frames(150);
  s.Save(std::string("hand_") + ToString(shape) + "_tone" + std::to_string(tone));
  platform->Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "filing_shots";
  std::filesystem::create_directories(out);
  if (argc > 4 && std::string(argv[2]) == "hand") {
    const std::optional<NailShape> shape = ParseNailShape(argv[3]);
    return shape ? ShootHand(out, *shape, std::atoi(argv[4])) : 1;
  }
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty()) names = {"Coffin", "Stiletto", "Edge"};
  int code = 0;
  for (const std::string& n : names) {
    const std::optional<NailShape> shape = ParseNailShape(n);
    if (!shape) {
      std::fprintf(stderr, "unknown nail shape %s\n", n.c_str());
      code = 1;
      continue;
    }
    code |= ShootShape(out, *shape);
  }
  return code;
}
