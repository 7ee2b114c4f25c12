// Developer tool: renders the customers, the work hand and the nail shapes in the salon into
// PNG files, to judge their looks without playing.
//
//   model_shots [OUT_DIR]        (default: ./model_shots; needs a display, e.g. xvfb-run -a)
//
// Shots: the hub views with a standing and a sitting customer, the work views on the hand at
// the hand rest, a row of all seven nail shapes, line-ups of looks (every skin tone, every hair
// style, VIP guests), close-ups of faces and the poses (walk cycle, wave, cheer, sit).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ShotWindow.h"
#include "content/customers/CustomerBuilder.h"
#include "content/customers/CustomerPalette.h"
#include "content/customers/CustomerPose.h"
#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace {

using eng::GameObject;
using eng::mathf::Rgb;

// Builds the salon stage once in a real window and takes the pictures one after another, by
// showing, hiding and re-posing objects between them. main sets up what should be visible and
// calls Shoot, which isolates one camera, steps the runtime and writes the PNG. Nothing resets the
// scene between pictures, so each one depends on what earlier steps left switched on. Cameras made
// by View are kept in extraViews, next to the stage's own, so that Solo can switch off both kinds.
// Shots holds the runtime, platform and stage by reference, so these must outlive it.
struct Shots {
  eng::Runtime& rt;
  eng::Platform& platform;
  SalonStage& stage;
  std::filesystem::path out;
  std::vector<GameObject*> extraViews;

  // Adds a camera under the stage root. It starts switched off, so creating it does not change the
  // current picture, and it must be entered in extraViews or it would stay on after its first
  // shot.
  GameObject* View(const char* name, glm::vec3 from, glm::vec3 at, float fov) {
    auto* obj = stage.root->CreateChild(name);
    obj->transform().localPosition = from;
    // The aim depends on where the camera stands, so the position is set first.
    obj->transform().LookAt(at);
    obj->AddComponent<eng::VirtualCamera>()->fieldOfView = fov;
    obj->SetActive(false);
    extraViews.push_back(obj);
    return obj;
  }
  // Leaves one camera on. The chosen view is usually in one of the lists just switched off, so it
  // has to be switched on last.
  void Solo(GameObject* view) {
    for (GameObject* v : stage.Views()) v->SetActive(false);
    for (GameObject* v : extraViews) v->SetActive(false);
    stage.salonCamera->SetActive(false);
    view->SetActive(true);
  }
  void Shoot(GameObject* view, const std::string& name) {
    Solo(view);
    // The frames let the camera switch and any changes the caller made reach the window before it
    // is read back.
    shots::StepFrames(rt, platform, 4);
    shots::WriteShot(platform, out / (name + ".png"), stderr);
  }
};

// Puts an object at a position and a yaw in degrees, both relative to its parent. The parent is
// set first, so that the numbers count in its frame. The object is returned so that a build call
// can be wrapped directly.
GameObject* Place(GameObject* obj, glm::vec3 at, float yaw, eng::Transform* parent = nullptr) {
  if (parent) obj->transform().SetParent(parent, false);
  obj->transform().localPosition = at;
  obj->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  return obj;
}

// Fills a look from the few choices that vary between shots. The accessory is filled in even when
// vip is false.
CustomerLook Look(int tone, HairStyle hair, int hairColor, int dress, DressPattern pattern, bool vip = false,
                  VipAccessory accessory = VipAccessory::Tiara) {
  CustomerLook l;
  l.skinTone = tone;
  l.hairStyle = hair;
  l.hairColor = hairColor;
  l.dressColor = dress;
  l.dressPattern = pattern;
  // Eye colour follows the skin tone, and the remainder keeps it a valid index when there are
  // fewer eye colours than tones.
  l.eyeColor = tone % CustomerPalette::kEyeColors;
  l.vip = vip;
  l.vipAccessory = accessory;
  return l;
}

// The seven nail shapes, big, cuticles down, tops towards -z.
GameObject* NailRow(eng::Scene& scene, glm::vec3 at) {
  auto* row = scene.CreateObject("NailRow");
  row->transform().localPosition = at;
  auto base = CustomerPalette::NaturalNailMaterial();
  auto polish = SalonProps::Paint(Rgb(246, 110, 146), 0.92f);
  int i = 0;
  for (NailShape shape : NailShapes::All()) {
    auto* nail = row->CreateChild(NailShapes::ModelName(shape));
    // Two rows: four above, three below.
    const int rowIndex = i < 4 ? 0 : 1, col = i < 4 ? i : i - 4;
    // Both rows are centred on x = 0: the upper one runs -0.1275, -0.0425, 0.0425, 0.1275, the
    // lower one -0.085, 0, 0.085. Nail i = 5, for example, is col 1 of the lower row and lands at
    // 0.
    const float across = rowIndex == 0 ? -0.1275f + 0.085f * col : -0.085f + 0.085f * col;
    nail->transform().localPosition = {across, rowIndex == 0 ? 0.09f : -0.09f, 0.0f};
    // Face the camera (at -z): the plate's top faces -z already.
    auto* r = nail->AddComponent<eng::MeshRenderer>();
    r->mesh = MakeNailMesh(shape, 0.12f, 0.065f, NailShapes::kDefaultCurvature);
    // Odd nails are polished and even ones natural, so both finishes show in one picture. The
    // colour layer goes on as the second material in both cases.
    r->SetSharedMaterials({i % 2 ? polish : base, CustomerPalette::NailColorLayerMaterial()});
    ++i;
  }
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "model_shots";
  std::filesystem::create_directories(out);
  eng::RuntimeSettings settings;
  settings.headless = false;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt);
  if (!platform) return 1;

  SalonStage stage = BuildSalonStage(rt.scene());
  // Camera switches must cut at once. With a blend time, the few frames stepped before a shot
  // could catch the camera still on its way.
  stage.mainCamera->GetComponent<eng::CameraBrain>()->defaultBlendTime = 0.0f;
  Shots shots{rt, *platform, stage, out, {}};
  eng::Scene& scene = rt.scene();

  // The hub: one customer at the door, one in the chair.
  auto* standing = Place(BuildCustomer(scene, Look(1, HairStyle::Bun, 0, 0, DressPattern::Dots)), {}, 0.0f, stage.customerStand);
  auto* sitting = Place(BuildCustomer(scene, Look(3, HairStyle::Ponytail, 2, 3, DressPattern::Plain)), {}, 0.0f, stage.customerSit);
  // The sitter is posed now but hidden, so the first hub view shows just the standing customer.
  ApplyPose(sitting, Pose::Sit, 0.0f);
  sitting->SetActive(false);
  shots.Shoot(stage.character_cam1, "character_cam1");
  // The two customers swap, and the sitter then stays visible through all the hand shots.
  standing->SetActive(false);
  sitting->SetActive(true);
  shots.Shoot(stage.character_cam2, "character_cam2");

  // The work hand on the hand rest.
  HandModel hand = BuildHand(scene, 1, stage.handRest);
  SetHandNailShape(hand, NailShape::Coffin);
  shots.Shoot(stage.cam1, "hand_cam1");
  shots.Shoot(stage.cam3, "hand_cam3");
  shots.Shoot(stage.cam5, "hand_cam5");
  shots.Shoot(stage.camPainting, "hand_camPainting");
  // Polished, as the finished design would be copied on.
  auto polish = SalonProps::Paint(Rgb(246, 104, 138), 0.93f);
  for (HandFinger& f : hand.fingers) f.nailRenderer->SetSharedMaterials({polish, CustomerPalette::NailColorLayerMaterial()});
  for (NailShape shape : {NailShape::Stiletto, NailShape::Lipstick}) {
    SetHandNailShape(hand, shape);
    shots.Shoot(stage.cam1, std::string("hand_cam1_") + NailShapes::ModelName(shape));
  }
  // The tone changes on the hand that is already polished, so this picture shows the polish
  // against another skin.
  SetHandSkinTone(hand, 5);
  SetHandNailShape(hand, NailShape::Oval);
  shots.Shoot(stage.cam1, "hand_cam1_tone5");
  // The sitter and the hand are put away before the line-ups.
  sitting->SetActive(false);
  hand.root->SetActive(false);

  // Line-ups at the open front of the room, facing the camera.
  const glm::vec3 stageAt(0.0f, 0.0f, -2.2f);
  // The three cameras look towards +z from 3.2, 4.6 and 1.3 in front of the line-up. With the same
  // 40 degree angle, distance alone decides how much fits: roughly 2.3, 3.3 and 0.95 across the
  // measured angle.
  auto* full = shots.View("lineup", stageAt + glm::vec3(0.0f, 1.0f, -3.2f), stageAt + glm::vec3(0.0f, 0.85f, 0.0f), 40.0f);
  auto* wide = shots.View("lineupWide", stageAt + glm::vec3(0.0f, 1.1f, -4.6f), stageAt + glm::vec3(0.0f, 0.8f, 0.0f), 40.0f);
  auto* faces = shots.View("faces", stageAt + glm::vec3(0.0f, 1.48f, -1.3f), stageAt + glm::vec3(0.0f, 1.45f, 0.0f), 40.0f);
  std::vector<GameObject*> group;
  // Hides the current group and forgets it. The objects are not destroyed, they stay in the scene
  // switched off.
  const auto clear = [&] {
    for (GameObject* g : group) g->SetActive(false);
    group.clear();
  };
  // Replaces the group with new customers, one per look, side by side and turned to the cameras.
  // An empty list just clears.
  const auto lineup = [&](const std::vector<CustomerLook>& looks, float spacing) {
    clear();
    for (std::size_t i = 0; i < looks.size(); ++i) {
      // Centres the group on x = 0. Six looks at 0.42 give -1.05 for the first and 1.05 for the
      // last; the sign is flipped on placing, so the first look stands at +1.05.
      const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(looks.size() - 1)) * spacing;
      group.push_back(Place(BuildCustomer(scene, looks[i]), stageAt + glm::vec3(-x, 0.0f, 0.0f), 180.0f));
    }
  };
  lineup({Look(0, HairStyle::Bun, 3, 0, DressPattern::Plain), Look(1, HairStyle::Ponytail, 1, 2, DressPattern::Dots),
          Look(2, HairStyle::Bob, 0, 4, DressPattern::Stripes), Look(3, HairStyle::Long, 2, 6, DressPattern::Flowers),
          Look(4, HairStyle::Bun, 5, 3, DressPattern::Plain), Look(5, HairStyle::Long, 6, 9, DressPattern::Dots)},
         0.42f);
  // Six customers span 2.1 between the outer two, hence the camera that stands furthest back.
  shots.Shoot(wide, "lineup_tones");
  lineup({Look(0, HairStyle::Bun, 3, 0, DressPattern::Plain), Look(2, HairStyle::Ponytail, 1, 2, DressPattern::Dots),
          Look(4, HairStyle::Bob, 0, 4, DressPattern::Stripes)},
         0.42f);
  // Close-ups take three customers at a time, as the near camera covers little more than the 0.84
  // between the outer two.
  shots.Shoot(faces, "faces_a");
  lineup({Look(1, HairStyle::Long, 4, 6, DressPattern::Flowers), Look(5, HairStyle::Bob, 2, 8, DressPattern::Plain),
          Look(3, HairStyle::Bun, 7, 1, DressPattern::Stripes)},
         0.42f);
  shots.Shoot(faces, "faces_b");
  lineup({Look(1, HairStyle::Bun, 0, 5, DressPattern::Plain, true, VipAccessory::Tiara),
          Look(4, HairStyle::Long, 3, 7, DressPattern::Dots, true, VipAccessory::HeartSunglasses),
          Look(2, HairStyle::Ponytail, 5, 4, DressPattern::Flowers, true, VipAccessory::Tiara)},
         0.55f);
  shots.Shoot(full, "lineup_vip");
  shots.Shoot(faces, "faces_vip");

  // Poses: walk cycle, then wave, cheer and sit.
  lineup({Look(2, HairStyle::Ponytail, 1, 0, DressPattern::Dots), Look(2, HairStyle::Ponytail, 1, 0, DressPattern::Dots),
          Look(2, HairStyle::Ponytail, 1, 0, DressPattern::Dots), Look(2, HairStyle::Ponytail, 1, 0, DressPattern::Dots)},
         0.55f);
  for (std::size_t i = 0; i < group.size(); ++i) {
    // Four copies of one look stand a quarter of the cycle apart, at 0, 0.25, 0.5 and 0.75, so the
    // picture reads as a strip of the walk.
    ApplyWalkPose(group[i], 0.25f * static_cast<float>(i));
    // 180 faces the camera, so 250 turns the walkers 70 degrees away from it and shows the stride
    // from the side.
    group[i]->transform().SetLocalEulerAngles({0.0f, 250.0f, 0.0f});
  }
  shots.Shoot(full, "poses_walk");
  // The same four customers are posed again, so their walk poses and their yaw are both replaced
  // before the next shot.
  ApplyPose(group[0], Pose::Wave, 0.25f);
  ApplyPose(group[1], Pose::Cheer, 0.5f);
  ApplyPose(group[2], Pose::Sit, 0.0f);
  // The sitter has no chair here, so its root is raised from the floor by hand.
  group[2]->transform().localPosition.y = 0.47f;
  ApplyPose(group[3], Pose::Stand, 0.0f);
  for (GameObject* g : group) g->transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
  shots.Shoot(full, "poses_other");
  // The nail row goes up in the same place, so the customers have to be hidden first.
  clear();

  // The seven nail shapes.
  NailRow(scene, stageAt + glm::vec3(0.0f, 1.0f, 0.0f));
  auto* nails = shots.View("nails", stageAt + glm::vec3(0.0f, 1.06f, -0.95f), stageAt + glm::vec3(0.0f, 1.06f, 0.0f), 40.0f);
  shots.Shoot(nails, "nail_shapes");
  platform->Shutdown();
  return 0;
}
