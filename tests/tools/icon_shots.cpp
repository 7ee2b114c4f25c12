// Developer tool: renders the game's icon from its own art — the customer's hand on the salon's
// hand rest with polished nails, seen from close over the fingertips — into one square PNG, which
// scripts/make_icons.sh scales to the hicolor sizes under desktop/icons/.
//
//   icon_shots [OUT_DIR]        (default: ./icon_shots; needs a display, e.g. xvfb-run -a)
//
// Writes OUT_DIR/icon.png (512 x 512).
#include <cstdio>
#include <filesystem>

#include "ShotWindow.h"
#include "content/customers/CustomerPalette.h"
#include "content/hand/HandModel.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStage.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace {

constexpr int kIconPixels = 512;

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "icon_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.headless = false;
  eng::Runtime rt(settings);
  auto platform = eng::MakeSdlPlatform();
  eng::PlatformOptions options;
  options.width = options.height = kIconPixels;
  options.title = "icon";
  if (!platform->Init(rt, options)) return 1;

  SalonStage stage = BuildSalonStage(rt.scene());
  stage.mainCamera->GetComponent<eng::CameraBrain>()->defaultBlendTime = 0.0f;
  HandModel hand = BuildHand(rt.scene(), 1, stage.handRest);
  SetHandNailShape(hand, NailShape::Coffin);
  // The game's pink polish, the one the celebration shows on a finished hand.
  auto polish = SalonProps::Paint(eng::mathf::Rgb(246, 104, 138), 0.93f);
  for (HandFinger& f : hand.fingers) f.nailRenderer->SetSharedMaterials({polish, CustomerPalette::NailColorLayerMaterial()});

  // Over the fingertips, a little towards the wrist, looking down at the middle nail.
  const glm::vec3 at = hand.nail(HandModel::kMiddle)->transform().position();
  const glm::vec3 along = glm::normalize(hand.root->transform().TransformDirection({0.0f, 0.0f, 1.0f}));
  auto* view = stage.root->CreateChild("IconView");
  view->transform().localPosition = at - 0.05f * along + glm::vec3(0.0f, 0.07f, 0.0f);
  view->transform().LookAt(at + 0.008f * along);
  view->AddComponent<eng::VirtualCamera>()->fieldOfView = 32.0f;
  for (eng::GameObject* v : stage.Views()) v->SetActive(false);
  stage.salonCamera->SetActive(false);
  view->SetActive(true);

  shots::StepFrames(rt, *platform, 4);
  const bool ok = shots::WriteShot(*platform, out / "icon.png", stderr);
  platform->Shutdown();
  return ok ? 0 : 1;
}
