// Developer tool: renders the salon stage from each preset view (and the salon at every upgrade
// level) into PNG files, to check framing and looks without playing.
//
//   stage_shots [OUT_DIR]        (default: ./stage_shots; needs a display, e.g. xvfb-run -a)
//
// Stand-in figures (a simple customer and hand, not game content) mark where the customer and
// the hand go, so the framing can be judged.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotWindow.h"
#include "content/hand/NailPlateBuilder.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStage.h"
#include "content/salon/SalonStageMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshBuilder.h"

namespace {

using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// Marks the customer and hand spots of the stage with figures put together from simple meshes,
// then photographs the stage from its views and at each interior level. The figures are children
// of the stage's own anchors, so they follow wherever the stage puts those. main chooses which
// figures are visible, Solo picks the camera, and Shoot draws and saves; Shoot does not choose a
// view itself, so Solo has to come first. The upgrade pictures come last because the levels
// applied to the stage are not taken back.
eng::GameObject* StandInCustomer(eng::Transform& spot, bool sitting) {
  auto* g = spot.gameObject()->CreateChild(sitting ? "StandInSitting" : "StandInStanding");
  auto skin = Props::Paint(Rgb(246, 206, 180), 0.2f);
  auto dress = Props::Paint(Rgb(250, 150, 180), 0.2f);
  auto hair = Props::Paint(Rgb(120, 80, 70), 0.3f);
  // Body, head, hair and arms are all placed from the hip, so this one number serves both figures.
  // The sitting spot lies at seat height, so its hip is near 0 and the shins reach below the
  // origin.
  const float hip = sitting ? 0.05f : 0.85f;
  if (sitting) {
    for (float x : {-0.1f, 0.1f}) {
      // The capsule stands upright by default; a quarter turn about x lays the thigh forward along
      // z.
      Props::Part(g, "Thigh", Meshes::Capsule(0.075f, 0.45f), dress, {x, 0.05f, 0.18f}, {90, 0, 0});
      Props::Part(g, "Shin", Meshes::Capsule(0.06f, 0.45f), skin, {x, -0.22f, 0.38f});
    }
  } else {
    for (float x : {-0.1f, 0.1f}) Props::Part(g, "Leg", Meshes::Capsule(0.065f, 0.85f), skin, {x, 0.42f, 0});
  }
  // The profile is a list of radius and height pairs from hem to neck. It starts and ends at
  // radius 0, which closes the body at both ends.
  Props::Part(g, "Body", Meshes::Lathe({{0, 0}, {0.26f, 0}, {0.2f, 0.3f}, {0.16f, 0.5f}, {0.18f, 0.6f}, {0.05f, 0.66f}, {0, 0.66f}}),
              dress, {0, hip - 0.05f, 0});
  Props::Part(g, "Head", eng::MeshBuilder::Sphere(0.12f), skin, {0, hip + 0.78f, 0});
  // Slightly larger than the head but shifted up and back, so that the face stays uncovered in
  // front.
  Props::Part(g, "Hair", eng::MeshBuilder::Sphere(0.13f), hair, {0, hip + 0.81f, -0.025f});
  Props::Part(g, "Bun", eng::MeshBuilder::Sphere(0.07f), hair, {0, hip + 0.93f, -0.08f});
  // The roll comes from the side the arm is on: -0.2 gives -8 degrees and 0.2 gives 8, so the arms
  // mirror each other.
  for (float x : {-0.2f, 0.2f}) Props::Part(g, "Arm", Meshes::Capsule(0.045f, 0.55f), skin, {x, hip + 0.35f, 0.0f}, {0, 0, x * 40});
  return g;
}

// The hand points its fingers along +z of the anchor and rests on y = 0, with the forearm running
// back along -z.
eng::GameObject* StandInHand(eng::Transform& anchor, const char* name) {
  auto* g = anchor.gameObject()->CreateChild(name);
  auto skin = Props::Paint(Rgb(246, 206, 180), 0.25f);
  auto polish = Props::Paint(Rgb(246, 104, 138), 0.93f);
  Props::Part(g, "Palm", Meshes::RoundedBox({0.085f, 0.026f, 0.1f}, 0.012f), skin, {0.01f, 0.013f, 0.01f});
  Props::Part(g, "Forearm", Meshes::Capsule(0.03f, 0.3f), skin, {0.01f, 0.02f, -0.17f}, {90, 0, 0});
  // The middle finger is the worked one: its nail sits on the stage's nail spot.
  const float xs[4] = {-0.022f, 0.0f, 0.022f, 0.042f};
  const float lens[4] = {0.072f, 0.088f, 0.08f, 0.064f};
  for (int i = 0; i < 4; ++i) {
    // A capsule is placed by its middle, so half the length is added to the knuckle line at z =
    // 0.058. The middle finger, 0.088 long, is centred at 0.102.
    const float mid = 0.058f + lens[i] * 0.5f;
    Props::Part(g, "Finger", Meshes::Capsule(0.0085f, lens[i]), skin, {xs[i], 0.012f, mid}, {90, 0, 0});
    NailShapeParams shape;
    shape.width = 0.013f;
    shape.length = 0.016f;
    shape.thickness = 0.0012f;
    shape.arch = 0.003f;
    // The height is the finger's centre plus its radius, 0.012 + 0.0085 = 0.0205, so the nail lies
    // on top. It sits 0.019 short of the tip, at z = 0.127 for the middle finger.
    Props::Part(g, "Nail", NailPlateBuilder::Build(shape), polish, {xs[i], 0.0205f, 0.058f + lens[i] - 0.019f}, {90, 0, 0});
  }
  Props::Part(g, "Thumb", Meshes::Capsule(0.01f, 0.06f), skin, {-0.042f, 0.01f, 0.04f}, {90, -35, 0});
  return g;
}

void Shoot(eng::Runtime& rt, eng::Platform& platform, const std::filesystem::path& file) {
  shots::StepFrames(rt, platform, 4);
  shots::WriteShot(platform, file, stderr);
}

// Leaves one camera on. The view may be the salon camera itself, which is switched off just
// before, so switching it on must come last.
void Solo(SalonStage& stage, eng::GameObject* view) {
  for (eng::GameObject* v : stage.Views()) v->SetActive(false);
  stage.salonCamera->SetActive(false);
  view->SetActive(true);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "stage_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.headless = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt);
  if (!platform) return 1;

  SalonStage stage = BuildSalonStage(rt.scene());
  // Without a blend, each switch of view cuts at once and no picture catches a camera between two
  // places.
  stage.mainCamera->GetComponent<eng::CameraBrain>()->defaultBlendTime = 0.0f;
  auto* standing = StandInCustomer(*stage.customerStand, false);
  auto* sitting = StandInCustomer(*stage.customerSit, true);
  StandInHand(*stage.handRest, "StandInHand");
  auto* raised = StandInHand(*stage.handShowcase, "StandInRaisedHand");
  raised->transform().SetLocalEulerAngles({-60, 0, 0});

  // The names are matched to stage.Views() by position, so both must keep the same order and
  // length. The indexes 5 and 9 tested in the loop rely on it too.
  const char* names[11] = {"cam1", "cam2", "cam3", "cam4", "cam5", "cam5_1", "cam6", "camPainting", "camMarblePainting",
                           "character_cam1", "character_cam2"};
  const auto views = stage.Views();
  for (int i = 0; i < 11; ++i) {
    // The standing customer appears just in character_cam1; the other views have the sitting one.
    const bool hub = i == 9;
    standing->SetActive(hub);
    sitting->SetActive(!hub);
    // The raised hand is shown for cam5_1 alone, while the hand on the rest stays visible in every
    // picture.
    raised->SetActive(i == 5);
    Solo(stage, views[i]);
    Shoot(rt, *platform, out / (std::string(names[i]) + ".png"));
  }
  // The salon screen's view at every interior level, walls and floors following along.
  standing->SetActive(false);
  sitting->SetActive(false);
  Solo(stage, stage.salonCamera);
  for (int level = 1; level <= kSalonInteriorLevels; ++level) {
    // Walls and floors may have fewer levels than the interior, so each stops at its own highest
    // one. With three wall levels, interior level 5 would still use wall level 3.
    ApplySalonLevels(stage, level, std::min(level, kSalonWallLevels), std::min(level, kSalonFloorLevels));
    Shoot(rt, *platform, out / ("salon_level" + std::to_string(level) + ".png"));
  }
  // The loop has left the stage at its highest levels, so this repeats the hub view with
  // everything upgraded.
  Solo(stage, stage.character_cam1);
  standing->SetActive(true);
  Shoot(rt, *platform, out / "character_cam1_full_upgrades.png");
  platform->Shutdown();
  return 0;
}
