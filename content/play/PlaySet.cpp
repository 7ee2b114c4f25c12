#include "content/play/PlaySet.h"

#include "content/customers/CustomerPalette.h"
#include "content/decoration/DecorationStep.h"
#include "content/hand/AllFingersHand.h"
#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/preparation/powdering/PowderingStepBuilder.h"
#include "content/preparation/filing/FilingStep.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "content/sanding/SandingStep.h"
#include "decoration/StencilStepHandler.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "level/PlayScreenNames.h"
#include "preparation/FilingSystem.h"
#include "preparation/PowderStepHandler.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// The hand rest's cushion top is the frame's origin; the table top lies this far below it.
constexpr float kTableBelow = SalonProps::kHandRestHeight;

// A nail-sized plate that sits on the hand's worked nail, a hair above it.
GameObject* NailCover(GameObject* parent, const char* name, const HandModel& hand, std::shared_ptr<eng::Material> look,
                      float grow, float lift) {
  const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
  auto* cover = Props::Part(parent, name,
                            MakeNailMesh(hand.nailShape, finger.nailLength * grow, finger.nailWidth * grow,
                                         HandModel::kNailCurvature),
                            std::move(look), {});
  eng::Transform& nail = finger.nail->transform();
  // The nail's top faces its local -z, so the lift follows the nail's own tilt. The pose is copied
  // once in world space because the cover is not a child of the finger: it does not follow later
  // finger movement, and the hand must already be in place when this runs.
  cover->transform().SetPosition(nail.position() + nail.TransformDirection({0.0f, 0.0f, -1.0f}) * lift);
  cover->transform().SetRotation(nail.rotation());
  return cover;
}

void BuildWorkTable(PlaySet& set) {
  set.workTable = set.root->CreateChild("WorkTable");
  // A soft mat under the hand rest; its colour changes with every customer.
  set.background = Props::Part(set.workTable, "WorkMat", Meshes::RoundedBox({0.5f, 0.008f, 0.46f}, 0.004f),
                               Props::Paint(Rgb(250, 200, 214), 0.15f), {0.0f, -kTableBelow + 0.004f, 0.07f});
  // The tray of the day's tools at the mat's side.
  auto* tray = Props::Group(set.workTable, "ToolTray", {-0.19f, -kTableBelow + 0.008f, 0.16f}, 12.0f);
  Props::Part(tray, "Tray", Meshes::RoundedBox({0.09f, 0.012f, 0.16f}, 0.005f), Props::Paint(Rgb(255, 252, 250), 0.5f),
              {0.0f, 0.006f, 0.0f});
  // The bottles stand at 0.012, the top of the 12 mm thick tray, and 45 mm apart along it.
  Props::PolishBottle(tray, {0.0f, 0.012f, -0.045f}, Rgb(236, 96, 140), 0.55f);
  Props::PolishBottle(tray, {0.0f, 0.012f, 0.0f}, Rgb(150, 120, 220), 0.55f);
  Props::PolishBottle(tray, {0.0f, 0.012f, 0.045f}, Rgb(110, 200, 180), 0.55f);
}

// The table lamp over the work place: brighter than the room's light, so while a level is on the
// hand shows its true skin tone under the salon's plum ambient.
void BuildWorkLamp(PlaySet& set) {
  auto* lamp = set.root->CreateChild("WorkLamp");
  lamp->transform().SetLocalEulerAngles({50.0f, 150.0f, 0.0f});
  auto* light = lamp->AddComponent<eng::Light>();
  light->color = Rgb(255, 248, 240);
  light->intensity = 0.8f;
}

void BuildHands(PlaySet& set, eng::Scene& scene, eng::Transform* handShowcase, HandModel& worked) {
  set.handModel1 = set.root->CreateChild("handModel1");
  worked = BuildHand(scene, 0, &set.handModel1->transform());
  set.handModel2 = set.root->CreateChild("handModel2");
  // The returned model is dropped, since the steps are fitted to the first hand.
  BuildHand(scene, 0, &set.handModel2->transform());
  set.handModel2->SetActive(false);
  set.handModelAllFingers = set.root->CreateChild("handModelAllFingers");
  BuildAllFingersHand(scene, 0, &set.handModelAllFingers->transform());
  // The showcase pose is copied once. Without a showcase the hand stays at the root's origin, over
  // the hand rest.
  if (handShowcase) {
    set.handModelAllFingers->transform().SetPosition(handShowcase->position());
    set.handModelAllFingers->transform().SetRotation(handShowcase->rotation());
  }
  set.handModelAllFingers->SetActive(false);
}

void BuildStencilStep(PlaySet& set, const HandModel& hand) {
  set.stencilStep = set.root->CreateChild("StencilStep");
  set.stencilStepHandler = set.stencilStep->AddComponent<StencilStepHandler>();
  // The plate is 8% larger than the natural nail and lifted 1 mm so that it covers it: a 12 mm
  // nail gets a plate of 12.96 mm.
  set.stencilStepHandler->usedNail =
      NailCover(set.stencilStep, "ShapedNail", hand, Props::Paint(Rgb(255, 232, 236), 0.85f), 1.08f, 0.001f);
  decoration_step::Build(set, hand);
  set.stencilStep->SetActive(false);
}

}  // namespace

std::vector<Color> PlaySkinColors() {
  std::vector<Color> tones;
  // The tones keep the palette's order, so an index into this list is also a CustomerPalette skin
  // index.
  for (int i = 0; i < CustomerPalette::kSkinTones; ++i) tones.push_back(CustomerPalette::SkinColor(i));
  return tones;
}

std::vector<Color> PlayBackdropColors() {
  // The gold has to stay last, so new colours go in before it. The first entry equals the colour
  // the work mat is built with.
  return {Rgb(250, 200, 214), Rgb(190, 232, 216), Rgb(214, 200, 246), Rgb(255, 214, 190), Rgb(196, 222, 250),
          Rgb(255, 206, 110)};
}

PlaySet BuildPlaySet(eng::Scene& scene, eng::Transform* handRest, eng::Transform* handShowcase) {
  PlaySet set;
  set.root = handRest ? handRest->gameObject()->CreateChild(play_screen::kSet) : scene.CreateObject(play_screen::kSet);
  BuildWorkTable(set);
  BuildWorkLamp(set);
  HandModel hand;
  BuildHands(set, scene, handShowcase, hand);
  set.nailHolder = &hand.fingers[HandModel::kWorkedFinger].joints[2]->transform();
  const sanding::SandingStepObjects sanding = sanding::BuildSandingStep(set.root, hand, -kTableBelow + 0.008f);
  set.sandingStep = sanding.step;
  set.sandingHandler = sanding.handler;
  set.powderingStepHandler = powdering_step::Build(set.root, hand, kTableBelow);
  set.powderingStep = set.powderingStepHandler->gameObject();
  BuildFilingStep(set, hand);
  BuildStencilStep(set, hand);
  set.root->SetActive(false);
  return set;
}
