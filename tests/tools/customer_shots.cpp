// Developer tool: the customers in the salon, to judge their looks and motion without playing:
// a customer mid-walk from the door, sitting at the table, cheering on her way out, a VIP guest,
// and a line-up of outfits.
//
//   customer_shots [OUT_DIR]     (default: ./customer_shots; needs a display, e.g. xvfb-run -a)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ShotWindow.h"
#include "content/customers/CustomerSpot.h"
#include "content/salon/SalonStage.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "framework/CameraManager.h"
#include "hub/Character.h"
#include "hub/CharacterHandler.h"
#include "progress/Progress.h"

namespace {

struct Shots {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;

  void Run(float seconds) { rt.RunSeconds(seconds); }
  void Shoot(const std::string& name) {
    shots::StepFrames(rt, platform, 3);
    shots::WriteShot(platform, out / (name + ".png"), stderr);
  }
};

void Clear(CharacterHandler* handler) {
  const std::vector<eng::Transform*> children = handler->transform().children();
  for (eng::Transform* child : children) {
    if (child->gameObject()->GetComponent<Character>()) eng::Destroy(child->gameObject());
  }
}

eng::GameObject* CloseView(SalonStage& stage, glm::vec3 from, glm::vec3 at, float fov) {
  auto* view = stage.root->CreateChild("CloseView");
  view->transform().localPosition = from;
  view->transform().LookAt(at, {0, 1, 0});
  view->AddComponent<eng::VirtualCamera>()->fieldOfView = fov;
  view->SetActive(false);
  return view;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "customer_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.headless = false;
  settings.seed = 7;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt);
  if (!platform) return 1;

  SalonStage stage = BuildSalonStage(rt.scene());
  auto* cameras = rt.scene().CreateObject("CameraManager")->AddComponent<CameraManager>();
  WireCameraManager(stage, *cameras);
  CharacterHandler* handler = BuildCustomerSpot(stage.root, cameras);
  Shots shots{rt, *platform, out};
  Progress& progress = Progress::Instance();

  // A regular customer: in through the door, onto the chair, then out again with a cheer.
  progress.skinColorForNextCharacter = 2;
  handler->SpawnCharacter();
  shots.Run(0.45f);
  shots.Shoot("walk_in_doorway");
  shots.Run(1.1f);
  shots.Shoot("walk_in_door");
  shots.Run(1.2f);
  shots.Shoot("walk_in_mid");
  shots.Run(5.0f);
  shots.Shoot("sitting");
  handler->MoveCharacterOut();
  shots.Run(1.6f);
  shots.Shoot("cheer_confetti");
  shots.Run(2.2f);
  shots.Shoot("walk_out");
  shots.Run(6.0f);

  // The VIP guest.
  progress.SetIS_VIP_LEVEL(true);
  progress.skinColorForNextCharacter = 4;
  handler->SpawnVipCharacter();
  shots.Run(2.6f);
  shots.Shoot("vip_walk_in");
  shots.Run(5.0f);
  shots.Shoot("vip_sitting");
  Clear(handler);
  progress.SetIS_VIP_LEVEL(false);
  shots.Run(0.1f);

  // A line-up of outfits, standing still in the middle of the room.
  auto* close = CloseView(stage, {-0.7f, 1.25f, -3.4f}, {-0.7f, 0.85f, 2.4f}, 28.0f);
  for (eng::GameObject* v : stage.Views()) v->SetActive(false);
  close->SetActive(true);
  stage.mainCamera->GetComponent<eng::CameraBrain>()->defaultBlendTime = 0.0f;
  for (int i = 0; i < 4; ++i) {
    progress.skinColorForNextCharacter = i + (i > 1 ? 2 : 0);
    progress.SetIS_VIP_LEVEL(i == 3);
    eng::GameObject* c = i == 3 ? handler->SpawnVipCharacter() : handler->SpawnCharacter();
    c->GetComponent<eng::Animator>()->SetEnabled(false);
    c->transform().localPosition = {-1.45f + 0.5f * i, 0.0f, 2.4f};
    c->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  }
  shots.Run(0.2f);
  shots.Shoot("lineup");
  progress.SetIS_VIP_LEVEL(false);
  // The VIP guest up close.
  Clear(handler);
  shots.Run(0.1f);
  progress.SetIS_VIP_LEVEL(true);
  eng::GameObject* vip = handler->SpawnVipCharacter();
  vip->GetComponent<eng::Animator>()->SetEnabled(false);
  vip->transform().localPosition = {-0.6f, 0.0f, 1.2f};
  vip->transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
  close->transform().localPosition = {-0.45f, 1.3f, -1.4f};
  close->transform().LookAt(stage.root->transform().TransformPoint({-0.6f, 1.05f, 1.2f}), {0, 1, 0});
  shots.Run(0.5f);
  shots.Shoot("vip_close");
  progress.SetIS_VIP_LEVEL(false);
  platform->Shutdown();
  return 0;
}
