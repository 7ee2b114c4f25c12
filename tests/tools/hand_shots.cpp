// Developer tool: a level played with the phase cheat up to the celebration, the customer's
// hand held up with the nails of one shape, in the window: the celebration's view, and each
// nail seen from above its top and from its side (to judge how it sits on the fingertip).
//
//   hand_shots OUT_DIR [SHAPE]   SHAPE: a nail shape name (default Oval); needs a display,
//                                e.g. xvfb-run -a
//
// Files: celebration.png, top_<Nail>.png, side_<Nail>.png.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ShotWindow.h"
#include "content/GameContent.h"
#include "decoration/AllFingersPosHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameFlow.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PhaseCheat.h"
#include "level/PlayPhasesControl.h"
#include "preparation/FilingSystem.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"

namespace {

std::optional<NailShape> ShapeOf(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(NailShape::Stiletto_Square); ++i) {
    const auto shape = static_cast<NailShape>(i);
    if (name == ToString(shape)) return shape;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "hand_shots";
  const std::optional<NailShape> shape = ShapeOf(argc > 2 ? argv[2] : "Oval");
  if (!shape) {
    std::fprintf(stderr, "usage: hand_shots OUT_DIR [Oval|Stiletto|Coffin|Lipstick|Mountain_Peak|Edge|Stiletto_Square]\n");
    return 2;
  }
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.seed = 7;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  shots::Shooter s{rt, *platform, out};
  Progress::Instance().SetCurrentLevel(5);
  PhaseCheat::Set(true);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  eng::GameObject* root = rt.scenes().Find("GameFlow");
  auto* flow = root->GetComponent<GameFlow>();
  auto* play = root->GetComponent<GameplayState>();
  s.Frames(30);
  flow->_SwitchState(GameState::Play);
  auto* celebration = play->mRewardPhasesControl->gameObject()->GetComponent<CelebrationState>();
  auto* filing = play->mPlayPhasesControl->gameObject()->GetComponent<FillingState>();
  s.draw = false;
  const bool reached = s.Until([&] { return celebration->handShown(); }, 60 * 120, [&] {
    Progress::Instance().SelectedNailShape = *shape;
    // Filing waits for its camera move in the window; here the file is done at once.
    if (play->mPlayPhasesControl->currentPhaseState() == filing) filing->filingSystem->FILING_DONE = true;
  });
  s.draw = true;
  if (!reached) {
    std::printf("the level did not reach its celebration\n");
    return 1;
  }
  s.Frames(20);
  s.Save("celebration");
  auto* hand = play->handModelAllFingers->GetComponentInChildren<AllFingersPosHandler>(true);
  eng::Camera* camera = eng::Camera::main();
  for (eng::Transform* nail : hand->NailsOf(*shape)->transform().children()) {
    const float length = nail->gameObject()->GetComponent<eng::MeshRenderer>()->mesh->bounds.max().y;
    const glm::vec3 middle = nail->TransformPoint({0.0f, 0.5f * length, 0.0f});
    const std::string name = nail->gameObject()->name();
    camera->transform().SetPosition(middle + nail->TransformDirection({0.0f, 0.0f, -0.09f}));
    camera->transform().LookAt(middle, nail->TransformDirection({0.0f, 1.0f, 0.0f}));
    platform->Render(rt);
    s.Save("top_" + name);
    camera->transform().SetPosition(middle + nail->TransformDirection({0.09f, 0.0f, -0.01f}));
    camera->transform().LookAt(middle, nail->TransformDirection({0.0f, 0.0f, -1.0f}));
    platform->Render(rt);
    s.Save("side_" + name);
  }
  platform->Shutdown();
  return 0;
}
