#include "content/preparation/powdering/PowderingStepBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/hand/HandModel.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SparkleBurst.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "preparation/BrushTipView.h"
#include "engine/render/VirtualCamera.h"
#include "preparation/MoveTool.h"
#include "preparation/UnshapedMark.h"
#include "preparation/PowderingCamera.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PreparationNames.h"

namespace powdering_step {
namespace {

using eng::AnimationBinding;
using eng::AnimationCurve;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// Brush holder: resting height and how far it may travel over the nail (rig units).
constexpr float kToolRestZ = 3.0f;
// Build subtracts this same height when it works out the cup and tin stops, so the dips still
// reach their targets if it changes.
constexpr float kBrushHang = -16.6f;  // the bristle tip's height under the holder before it touches

// Keyframes of one axis of a path: (time, value) pairs, eased in and out.
AnimationCurve Path(std::initializer_list<std::pair<float, float>> keys) {
  // The two zeros are the slopes into and out of the key; flat slopes bring the motion to rest at
  // each key.
  std::vector<eng::Keyframe> frames;
  for (auto [t, v] : keys) frames.push_back({t, v, 0.0f, 0.0f});
  return AnimationCurve(std::move(frames));
}

// Animates a local position through points, one curve per axis. The loop runs over times and
// indexes points alongside, so points must be at least as long as times. Points are in the units
// of the moved object's parent: rig units for ToolPath, step units for the sticker.
void AddPath(eng::AnimationClip& clip, const std::string& path, const std::vector<float>& times,
             const std::vector<glm::vec3>& points) {
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<eng::Keyframe> frames;
    for (size_t i = 0; i < times.size(); ++i) frames.push_back({times[i], points[i][axis], 0.0f, 0.0f});
    clip.AddCurve(AnimationBinding::LocalPosition(path, axis), AnimationCurve(std::move(frames)));
  }
}

eng::ParticleSystem* Sparkle(GameObject* parent, const std::string& name, glm::vec3 at) {
  auto* obj = parent->CreateChild(name);
  obj->transform().localPosition = at;
  SparkleLook look;
  look.speed = {0.004f, 0.02f};
  look.size = {0.0015f, 0.004f};
  look.goldest = Rgb(255, 236, 170);
  eng::ParticleSystem* burst = AddSparkleBurst(*obj, look);
  obj->SetActive(false);
  return burst;
}

// Blob frame: y up, z from the cuticle to the tip, scaled so 1 is the nail's length.
glm::quat BlobFrame(const glm::quat& nailRotation) {
  // The matrix is given by columns: blob x stays the nail's x, blob y (up) becomes the nail's -z,
  // and blob z (towards the tip) becomes the nail's y. It undoes the axis swap FinishedNail makes
  // when it builds the blob. The columns form a right-handed set, which quat_cast needs to give a
  // true rotation.
  const glm::mat3 toNail(glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
  return nailRotation * glm::quat_cast(toNail);
}

// The nodes Build needs from the brush rig. They are nested: toolPath holds tool, tool holds brush
// and rayPoint, and brush holds beadHolder, so a move of an outer node carries all the inner ones.
struct Rig {
  GameObject* toolPath = nullptr;
  GameObject* tool = nullptr;
  GameObject* brush = nullptr;
  GameObject* beadHolder = nullptr;
  GameObject* rayPoint = nullptr;
};

Rig BuildBrush(GameObject* step, glm::vec3 nail, float nailLength, float nailWidth) {
  Rig rig;
  auto* frame = step->CreateChild(powdering_step::kBrushRig);
  frame->transform().localPosition = nail;
  frame->transform().localScale = glm::vec3(kRigUnit);
  rig.toolPath = frame->CreateChild("ToolPath");
  rig.tool = rig.toolPath->CreateChild("Tool");
  rig.tool->transform().localPosition = {0.0f, MoveTool::_baseHeight, kToolRestZ};
  auto* move = rig.tool->AddComponent<MoveTool>();
  const float halfWidth = nailWidth * 0.5f / kRigUnit;
  move->_horizontalBounds = {-halfWidth * 0.8f, halfWidth * 0.8f};
  move->_verticalBounds = {nailLength * 0.08f / kRigUnit, nailLength * 0.92f / kRigUnit};

  rig.brush = rig.tool->CreateChild(powdering_step::kBrush);
  rig.brush->transform().localPosition = {0.0f, kBrushHang, 0.0f};
  // Handle up and away from the finger, ferrule, then the bristles down to the tip (the origin).
  auto* body = Props::Group(rig.brush, "Body", {0.0f, 0.0f, 0.0f});
  body->transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
  Props::Part(body, "Handle", eng::MeshBuilder::Cylinder(1.6f, 44.0f, 20), Props::Paint(Rgb(40, 36, 48), 0.8f, 0.2f),
              {0.0f, 31.0f, 0.0f});
  Props::Part(body, "Ferrule", eng::MeshBuilder::Cylinder(1.9f, 5.0f, 20), Props::Paint(Rgb(220, 214, 226), 0.9f, 0.9f),
              {0.0f, 7.5f, 0.0f});
  auto* bristles = Props::Group(body, powdering_step::kBristles, {0.0f, 5.0f, 0.0f});
  auto* tuft = Props::Part(bristles, "Tuft", Meshes::Capsule(1.7f, 5.6f), Props::Paint(Rgb(250, 242, 232), 0.3f),
                           {0.0f, -2.6f, 0.0f});
  tuft->transform().localScale = {1.0f, 1.0f, 0.8f};
  rig.brush->AddComponent<BrushTipView>()->tipTransforms = {&bristles->transform()};
  move->dragPoint = &bristles->transform();
  rig.beadHolder = rig.brush->CreateChild("BeadHolder");
  rig.beadHolder->transform().localScale = glm::vec3(nailLength / kRigUnit);
  rig.beadHolder->transform().localPosition = {0.0f, -0.6f, -0.42f * nailLength / kRigUnit};

  rig.rayPoint = rig.tool->CreateChild("ToolRayCast");
  rig.rayPoint->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // looks straight down
  return rig;
}

// Sets the powder tin and the liquid cup on the table. Each group's origin is at table height and
// the parts are raised by about half their height to stand on it: the tin's side is 0.032 high and
// centred at 0.016. The handler receives the tin's side and powder; the cup matters to the brush
// path alone.
void BuildTools(PowderStepHandler* handler, GameObject* step, glm::vec3 tinAt, glm::vec3 cupAt) {
  auto* tin = Props::Group(step, "PowderTin", tinAt);
  auto* sides = Props::Part(tin, "TinSides", eng::MeshBuilder::Cylinder(0.03f, 0.032f, 40),
                            Props::Paint(Rgb(240, 200, 200), 0.52f, 0.01f), {0.0f, 0.016f, 0.0f});
  auto* powder = Props::Part(tin, "TinPowder", eng::MeshBuilder::Cylinder(0.027f, 0.026f, 40),
                             Props::Paint(Rgb(255, 200, 190), 0.1f), {0.0f, 0.0145f, 0.0f});
  Props::Part(tin, "Lid", eng::MeshBuilder::Cylinder(0.032f, 0.008f, 40), Props::Paint(Rgb(255, 205, 90), 0.7f, 0.6f),
              {0.055f, 0.004f, -0.03f});
  handler->tinSides = sides;
  handler->tinPowder = powder;

  auto* cup = Props::Group(step, "LiquidCup", cupAt);
  Props::Part(cup, "Glass", eng::MeshBuilder::Cylinder(0.018f, 0.03f, 32), Props::Glass(Rgb(235, 245, 255, 120)),
              {0.0f, 0.015f, 0.0f});
  Props::Part(cup, "Liquid", eng::MeshBuilder::Cylinder(0.016f, 0.022f, 32), Props::Glass(Rgb(200, 226, 255, 170), 0.9f),
              {0.0f, 0.011f, 0.0f});
}

std::shared_ptr<eng::AnimatorController> StepController(glm::vec3 restPath, glm::vec3 cupPath, glm::vec3 tinPath,
                                                        glm::vec3 stickerAt) {
  auto opening = std::make_shared<eng::AnimationClip>("opening");
  const glm::vec3 away = restPath + glm::vec3(60.0f, 12.0f, 10.0f);
  AddPath(*opening, "BrushRig/ToolPath", {0.0f, 1.0f}, {away, restPath});
  opening->AddEvent(1.0f, preparation_animation::kActivatePowderUi);

  auto idle = std::make_shared<eng::AnimationClip>("idle", true);
  AddPath(*idle, "BrushRig/ToolPath", {0.0f, 1.0f}, {restPath, restPath});

  // Into the liquid, into the powder, and back over the nail to lay the bead.
  auto dip = std::make_shared<eng::AnimationClip>("powder_in");
  const glm::vec3 up(0.0f, 10.0f, 0.0f);
  AddPath(*dip, "BrushRig/ToolPath", {0.0f, 0.5f, 0.75f, 1.0f, 1.4f, 1.65f, 1.9f, 2.5f, 2.8f},
          {restPath, cupPath + up, cupPath, cupPath + up, tinPath + up, tinPath, tinPath + up, restPath + up, restPath});
  dip->AddCurve(AnimationBinding::Active("BrushRig/ToolPath/Tool/Brush/BeadHolder"), Path({{0.0f, 0.0f}, {1.6f, 0.0f}, {1.65f, 1.0f}}));
  dip->AddEvent(1.65f, preparation_animation::kPowderDipped);
  dip->AddEvent(2.8f, preparation_animation::kActivateMainPowder);

  auto shaping = std::make_shared<eng::AnimationClip>("shaping", true);
  AddPath(*shaping, "BrushRig/ToolPath", {0.0f, 1.0f}, {restPath, restPath});

  auto stickerOut = std::make_shared<eng::AnimationClip>("sticker_out");
  AddPath(*stickerOut, "Sticker", {0.0f, 1.0f}, {stickerAt, stickerAt + glm::vec3(0.25f, 0.0f, 0.0f)});

  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(preparation_animation::kPowderIn, eng::AnimatorParameterType::Bool);
  controller->AddParameter(preparation_animation::kStickerOut, eng::AnimatorParameterType::Bool);
  controller->AddState("opening", opening);
  controller->AddState("idle", idle);
  controller->AddState("powder_in", dip);
  controller->AddState("shaping", shaping);
  controller->AddState("sticker_out", stickerOut);
  controller->AddTransition("opening", "idle").ExitTime(1.0f);
  controller->AddTransition("idle", "powder_in").If(preparation_animation::kPowderIn);
  controller->AddTransition("powder_in", "shaping").ExitTime(1.0f);
  controller->AddTransition("shaping", "sticker_out").If(preparation_animation::kStickerOut);
  return controller;
}

// A soft ring that slides along the nail until the player starts brushing.
GameObject* BuildHint(GameObject* step, glm::vec3 nail, float nailLength) {
  auto* hint = step->CreateChild("TutorialLoop");
  auto* dot = Props::Part(hint, "Finger", eng::MeshBuilder::Sphere(0.0025f, 16, 8),
                          Props::Glow(Rgb(255, 255, 255, 200), Rgb(255, 150, 200)), nail + glm::vec3(0.0f, 0.012f, 0.0f));
  (void)dot;
  auto loop = std::make_shared<eng::AnimationClip>("hint_loop", true);
  const glm::vec3 a = nail + glm::vec3(-0.003f, 0.012f, nailLength * 0.25f);
  const glm::vec3 b = nail + glm::vec3(0.003f, 0.012f, nailLength * 0.8f);
  AddPath(*loop, "Finger", {0.0f, 0.8f, 1.6f}, {a, b, a});
  // The loop shows the ring itself: "hint_gone" hides it, and every later shaping starts here.
  loop->AddCurve(AnimationBinding::Active("Finger"), Path({{0.0f, 1.0f}, {1.6f, 1.0f}}));
  auto gone = std::make_shared<eng::AnimationClip>("hint_gone");
  gone->AddCurve(AnimationBinding::Active("Finger"), Path({{0.0f, 0.0f}, {1.0f, 0.0f}}));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(preparation_animation::kFadeOut, eng::AnimatorParameterType::Bool);
  controller->AddState("loop", loop);
  controller->AddState("gone", gone);
  controller->AddTransition("loop", "gone").If(preparation_animation::kFadeOut);
  hint->AddComponent<eng::Animator>()->SetController(controller);
  return hint;
}

// The ring that shows where the acrylic still wants brushing, once half of it is shaped.
void BuildUnshapedMark(GameObject* step) {
  auto* holder = step->CreateChild("UnshapedMark");
  auto* ring = Props::Part(holder, "UnshapedRing", Meshes::Torus(0.0026f, 0.00035f, 40, 8),
                           Props::Glow(Rgb(255, 236, 170, 230), Rgb(255, 190, 90)), {});
  holder->AddComponent<UnshapedMark>()->ring = ring;
}

// The close view over the nail, live from the laid bead on; it sways a little with the brush.
GameObject* BuildCloseView(GameObject* step, glm::vec3 nailMiddle) {
  // Unlike the other helpers, this one takes a world position, since it places the camera with
  // SetPosition. The position must be set before LookAt, which works out the direction from where
  // the camera stands.
  auto* view = step->CreateChild("PowderingCam");
  view->transform().SetPosition(nailMiddle + kCloseViewFrom);
  view->transform().LookAt(nailMiddle);
  auto* cam = view->AddComponent<eng::VirtualCamera>();
  cam->fieldOfView = kCloseViewFov;
  cam->priority = kCloseViewPriority;
  view->AddComponent<PowderingCamera>();
  view->SetActive(false);
  return view;
}

}  // namespace

PowderStepHandler* Build(GameObject* parent, const HandModel& hand, float tableBelow) {
  GameObject* step = parent->CreateChild("PowderingStep");
  const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
  eng::Transform& nailTransform = finger.nail->transform();
  const glm::vec3 nail = parent->transform().InverseTransformPoint(nailTransform.position());
  auto* handler = step->AddComponent<PowderStepHandler>();
  handler->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Powder");

  auto* nailParent = step->CreateChild("NailParent");
  nailParent->transform().SetPosition(nailTransform.position());
  nailParent->transform().SetRotation(BlobFrame(nailTransform.rotation()));
  nailParent->transform().localScale = glm::vec3(finger.nailLength);
  handler->nailParent = &nailParent->transform();

  const glm::vec3 tinAt = nail + glm::vec3(0.075f, -tableBelow - nail.y, 0.03f);
  const glm::vec3 cupAt = nail + glm::vec3(-0.06f, -tableBelow - nail.y, 0.035f);
  BuildTools(handler, step, tinAt, cupAt);
  const Rig rig = BuildBrush(step, nail, finger.nailLength, finger.nailWidth);
  handler->tool = &rig.tool->transform();
  handler->brush = &rig.brush->transform();
  handler->tempPowderHolder = &rig.beadHolder->transform();
  handler->toolRayCast = &rig.rayPoint->transform();

  auto* marker = Props::Part(step, "Marker", Meshes::Torus(1.0f, 0.05f, 40, 8),
                             Props::Glow(Rgb(255, 255, 255, 160), Rgb(255, 170, 210)), nail + glm::vec3(0.0f, 0.004f, 0.0f));
  marker->SetActive(false);
  handler->marker = &marker->transform();

  const glm::vec3 stickerAt = nail + glm::vec3(-0.055f, -tableBelow - nail.y + 0.001f, -0.03f);
  handler->sticker = Props::Part(step, "Sticker", Meshes::RoundedBox({0.03f, 0.002f, 0.03f}, 0.004f),
                                 Props::Paint(Rgb(255, 150, 190), 0.6f), stickerAt);

  // The sparkles sit in the step's frame, which the play set turns: walk the nail in that frame.
  const glm::vec3 along = nailTransform.TransformDirection({0.0f, 1.0f, 0.0f});
  const glm::vec3 alongHere = parent->transform().InverseTransformDirection(along);
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 at = nail + alongHere * (finger.nailLength * (0.15f + 0.14f * i)) + glm::vec3(0.0f, 0.004f, 0.0f);
    handler->glitter[i] = Sparkle(step, "Glitter" + std::to_string(i + 1), at)->gameObject();
  }
  handler->tutorialLoop = BuildHint(step, nail, finger.nailLength);
  BuildUnshapedMark(step);
  handler->closeView = BuildCloseView(step, nailTransform.position() + along * (finger.nailLength * 0.5f));
  rig.tool->GetComponent<MoveTool>()->tutorialLoop = handler->tutorialLoop;

  const glm::vec3 rest(0.0f);
  const glm::vec3 cupPath = (cupAt + glm::vec3(0.0f, 0.02f, 0.0f) - nail) / kRigUnit - glm::vec3(0, MoveTool::_baseHeight + kBrushHang, kToolRestZ);
  const glm::vec3 tinPath = (tinAt + glm::vec3(0.0f, 0.024f, 0.0f) - nail) / kRigUnit - glm::vec3(0, MoveTool::_baseHeight + kBrushHang, kToolRestZ);
  step->AddComponent<eng::Animator>()->SetController(StepController(rest, cupPath, tinPath, stickerAt));
  step->SetActive(false);
  return handler;
}

}  // namespace powdering_step
