#include "content/sanding/SandingStep.h"

#include <algorithm>
#include <memory>

#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "content/sanding/SandingAssets.h"
#include "content/sounds/SoundLevels.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "preparation/Brush.h"
#include "preparation/Particles.h"
#include "preparation/PreparationNames.h"
#include "preparation/SandingHandler.h"

namespace sanding {

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

constexpr float kBitLength = 0.016f;
// The bit pokes this much further out while it is over the old nail.
constexpr float kBitPress = 0.0015f;

eng::Assets& assets() { return eng::Runtime::Current().assets(); }

eng::ParticleSystem* Emitter(GameObject* parent, const char* name, glm::vec3 at, Color a, Color b, bool looping) {
  auto* obj = parent->CreateChild(name);
  obj->transform().localPosition = at;
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = looping;
  ps->duration = looping ? 1.0f : 1.4f;
  ps->rateOverTime = looping ? 70.0f : 0.0f;
  if (!looping) ps->bursts = {{0.0f, 60, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = looping ? 0.002f : 0.014f;
  ps->startSpeed = looping ? glm::vec2{0.03f, 0.12f} : glm::vec2{0.02f, 0.1f};
  ps->startLifetime = {0.35f, 0.9f};
  ps->startSize = looping ? glm::vec2{0.0012f, 0.0035f} : glm::vec2{0.003f, 0.009f};
  ps->startColor = a;
  ps->startColorMax = b;
  ps->randomBetweenColors = true;
  ps->gravityModifier = looping ? 0.02f : -0.002f;
  ps->drag = looping ? 1.5f : 0.0f;
  ps->endSizeFactor = looping ? 1.8f : 0.3f;
  ps->texture = looping ? SalonTextures::SoftGlow() : SalonTextures::Sparkle();
  ps->additive = !looping;
  return ps;
}

// The bit: a grit cylinder whose blend shape 0 pushes its far end out onto the nail.
std::shared_ptr<eng::Mesh> PressingBit() {
  auto mesh = eng::MeshBuilder::Cylinder(0.0026f, kBitLength, 20);
  eng::BlendShape press{"press", {}, {}, {}};
  for (const glm::vec3& v : mesh->vertices()) {
    // Cylinder along y, centred: the lower half reaches out.
    press.deltaVertices.push_back(v.y < 0.0f ? glm::vec3(0.0f, -kBitPress, 0.0f) : glm::vec3(0.0f));
  }
  mesh->AddBlendShape(press);
  return mesh;
}

struct Machine {
  GameObject* root;
  GameObject* tip;
  Brush* brush;
  eng::Renderer* body;
  eng::Renderer* grip;
};

// The electric nail file, held from the right: its +z runs from the bit back to the cable.
Machine BuildMachine(GameObject* step, glm::vec3 tipAt, glm::vec3 away) {
  constexpr float kReach = 0.085f;  // from the machine's origin to the end of the bit
  auto* machine = Props::Group(step, sanding_step::kMachine, tipAt + away * kReach);
  eng::Transform& frame = step->transform();
  machine->transform().LookAt(frame.TransformPoint(tipAt + away * 0.3f), frame.TransformDirection({0.0f, 1.0f, 0.0f}));
  // Along the machine from the bit back: the nose cone and the body take the machine's skin,
  // the soft grip and the chrome collar stay as they are.
  auto* body = Props::Part(machine, "Body", Meshes::Capsule(0.011f, 0.11f), Props::Paint(Rgb(250, 244, 246), 0.6f),
                           {0.0f, 0.0f, 0.01f}, {90.0f, 0.0f, 0.0f});
  Props::Part(machine, "Grip", Meshes::Capsule(0.0114f, 0.036f), Props::Paint(Rgb(236, 226, 232), 0.2f),
              {0.0f, 0.0f, -0.035f}, {90.0f, 0.0f, 0.0f});
  auto* nose = Props::Part(machine, "Nose", eng::MeshBuilder::Cylinder(0.0068f, 0.012f, 24),
                           Props::Paint(Rgb(250, 244, 246), 0.6f), {0.0f, 0.0f, -kReach + kBitLength + 0.009f},
                           {90.0f, 0.0f, 0.0f});
  Props::Part(machine, "Collar", eng::MeshBuilder::Cylinder(0.004f, 0.004f, 24), Props::Paint(Rgb(220, 222, 230), 0.9f, 0.9f),
              {0.0f, 0.0f, -kReach + kBitLength + 0.002f}, {90.0f, 0.0f, 0.0f});
  Props::Part(machine, "Light", Meshes::Torus(0.0112f, 0.0012f, 32, 8), Props::Glow(Rgb(160, 255, 220), Rgb(90, 230, 170)),
              {0.0f, 0.0f, 0.04f});
  auto* bitObj = machine->CreateChild("Bit");
  bitObj->transform().localPosition = {0.0f, 0.0f, -kReach + kBitLength * 0.5f};
  bitObj->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* bit = bitObj->AddComponent<eng::SkinnedMeshRenderer>();
  bit->SetSharedMesh(PressingBit());
  bit->SetSharedMaterial(Props::Paint(Rgb(214, 196, 170), 0.15f, 0.3f));
  // The machine's own trigger round the bit: over the old nail it presses, over the bare one it dusts.
  auto* reach = machine->AddComponent<eng::SphereCollider>();
  reach->isTrigger = true;
  reach->radius = kTipRadius * 1.4f;
  reach->center = {0.0f, 0.0f, -kReach};
  auto* brush = machine->AddComponent<Brush>();
  brush->skinnedMeshRenderer = bit;
  brush->_sensitivity = kSensitivity;
  brush->particles = Emitter(machine, "NailDust", {0.0f, 0.0f, -kReach}, Rgb(255, 246, 240, 200), Rgb(236, 222, 214, 180), true);
  // The tip: the spinning end that knocks the flakes off.
  auto* tip = machine->CreateChild(sanding_step::kMachineTip);
  tip->transform().localPosition = {0.0f, 0.0f, -kReach};
  // The bit's reach stands upright on the table, whatever the machine's tilt, so it takes the
  // flakes on the sides of the arched nail as well as on its crown.
  tip->transform().SetRotation(step->transform().rotation());
  auto* tipZone = tip->AddComponent<eng::BoxCollider>();
  tipZone->isTrigger = true;
  tipZone->size = {kTipRadius * 2.0f, kTipReachDown + kTipRadius, kTipRadius * 2.0f};
  tipZone->center = {0.0f, (kTipRadius - kTipReachDown) * 0.5f, 0.0f};
  brush->brushTip = &tip->transform();
  return {machine, tip, brush, body->GetComponent<eng::Renderer>(), nose->GetComponent<eng::Renderer>()};
}

// The drag hint: a glowing fingertip that sweeps over the nail until the player takes the machine.
GameObject* BuildTutorialLoop(GameObject* step, glm::vec3 over) {
  auto* loop = step->CreateChild("TutorialLoop");
  loop->transform().localPosition = over;
  auto* finger = Props::Part(loop, "Fingertip", eng::MeshBuilder::Sphere(0.0022f, 20, 10),
                             Props::Glass(Rgb(255, 255, 255, 150), 0.6f), {});
  Props::Part(finger, "Ring", Meshes::Torus(0.0042f, 0.0004f, 32, 8), Props::Glow(Rgb(255, 255, 255), Rgb(255, 150, 200)),
              {0.0f, -0.0015f, 0.0f});
  auto sweep = std::make_shared<eng::AnimationClip>("sweep", true);
  sweep->AddCurve(eng::AnimationBinding::LocalPosition("Fingertip", 0),
                  eng::AnimationCurve({{0.0f, kStartOffset}, {0.6f, 0.0f}, {1.2f, -0.005f}, {1.8f, 0.005f}, {2.4f, kStartOffset}}));
  sweep->AddCurve(eng::AnimationBinding::LocalPosition("Fingertip", 2),
                  eng::AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.0f}, {1.2f, 0.004f}, {1.8f, -0.004f}, {2.4f, 0.0f}}));
  // The sweep shows the fingertip itself: the fade below hides it, and the next sanding of the
  // run starts in the sweep again.
  sweep->AddCurve(eng::AnimationBinding::Active("Fingertip"), eng::AnimationCurve::Constant(0.0f, 2.4f, 1.0f));
  for (int axis = 0; axis < 3; ++axis) {
    sweep->AddCurve(eng::AnimationBinding::LocalScale("Fingertip", axis), eng::AnimationCurve::Constant(0.0f, 2.4f, 1.0f));
  }
  auto fade = std::make_shared<eng::AnimationClip>("fade", false);
  for (int axis = 0; axis < 3; ++axis) {
    fade->AddCurve(eng::AnimationBinding::LocalScale("Fingertip", axis), eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.3f, 0.0f));
  }
  fade->AddCurve(eng::AnimationBinding::Active("Fingertip"), eng::AnimationCurve::Constant(0.3f, 0.31f, 0.0f));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(preparation_animation::kFadeOut, eng::AnimatorParameterType::Bool);
  controller->AddState("sweep", sweep);
  controller->AddState("fade", fade);
  controller->AddTransition("sweep", "fade").If(preparation_animation::kFadeOut).Duration(0.1f);
  loop->AddComponent<eng::Animator>()->SetController(controller);
  return loop;
}

// The close view of the step: over the fingertip from the customer's side, so the nail fills the
// middle of the screen. It outranks the level's work view while the step shows; the main camera
// blends back when the step is hidden.
void BuildCloseView(GameObject* step, glm::vec3 nailWorld) {
  auto* view = step->CreateChild("SandingCam");
  view->transform().SetPosition(nailWorld + kCloseViewFrom);
  view->transform().LookAt(nailWorld + glm::vec3(0.0f, 0.0f, 0.008f));
  auto* cam = view->AddComponent<eng::VirtualCamera>();
  cam->fieldOfView = kCloseViewFov;
  cam->priority = kCloseViewPriority;
}

}  // namespace

SandingStepObjects BuildSandingStep(GameObject* root, const HandModel& hand, float floorHeight) {
  SandingStepObjects out;
  out.step = root->CreateChild(sanding_step::kStep);
  const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
  eng::Transform& nail = finger.nail->transform();

  NailPlate plate{hand.nailShape, finger.nailLength * 1.02f, finger.nailWidth * 1.02f, HandModel::kNailCurvature};
  // The nail's frame, a hair over the hand's own plate.
  auto* nailParent = out.step->CreateChild("NailParent");
  nailParent->transform().SetPosition(nail.position() + nail.TransformDirection({0.0f, 0.0f, -1.0f}) * 0.0004f);
  nailParent->transform().SetRotation(nail.rotation());
  auto* clean = Props::Part(nailParent, "NormalNail",
                            MakeNailMesh(plate.shape, plate.length, plate.width, plate.curvature),
                            Props::Paint(Rgb(255, 222, 214), 0.65f), {});
  clean->tag = sanding_tags::kCleanNail;
  auto* cleanZone = clean->AddComponent<eng::BoxCollider>();
  cleanZone->isTrigger = true;
  cleanZone->size = {plate.width, plate.length, 0.003f};
  cleanZone->center = {0.0f, plate.length * 0.5f, 0.0f};

  // The dirty nails wait, hidden, as templates.
  auto* templates = out.step->CreateChild("SandNailTemplates");
  templates->SetActive(false);
  auto* handler = out.step->AddComponent<SandingHandler>();
  for (const DirtyNailRecipe& recipe : DirtyNailRecipes()) {
    handler->sandNails.push_back(BuildDirtyNail(templates, recipe, plate, kJumpScale));
  }
  handler->nailParent = &nailParent->transform();
  handler->normalNail = clean;

  const glm::vec3 nailTop = out.step->transform().InverseTransformPoint(
      nailParent->transform().TransformPoint({0.0f, plate.length * 0.5f, plate.TopZ(0.0f, plate.length * 0.5f) - 0.0008f}));
  const glm::vec3 away = glm::normalize(glm::vec3(0.55f, 0.75f, -0.35f));
  Machine machine = BuildMachine(out.step, nailTop + glm::vec3(kStartOffset, 0.0f, 0.0f), away);
  machine.brush->sandingHandler = handler;
  // The tip stays over the nail and its near surroundings, where the machine starts too.
  const float around = std::max(plate.width, plate.length) * kWorkAreaShare + kStartOffset;
  machine.brush->workCentre = nailTop;
  machine.brush->workHalfExtent = {around, around};
  handler->tool = &machine.root->transform();
  handler->machinePart1 = machine.body;
  handler->machinePart2 = machine.grip;
  handler->moveOutSpeed = kMoveOutSpeed;
  auto* sound = machine.root->AddComponent<eng::AudioSource>();
  sound->clip = assets().Load<eng::AudioClip>("Sounds/Sanding");
  sound->loop = true;
  sound->volume = sound_levels::kMachine;
  sound->playOnAwake = false;
  handler->audio_sandMachine = sound;

  auto* tipHandler = machine.tip->AddComponent<Particles>();
  tipHandler->sandingHandler = handler;
  tipHandler->particleObj =
      Emitter(machine.tip, "Dust", {}, Rgb(250, 236, 230, 230), Rgb(226, 206, 200, 210), true)->gameObject();
  tipHandler->audioClips = {assets().Load<eng::AudioClip>("Sounds/Tap")};
  for (const char* name : {"Sounds/SandScratch1", "Sounds/SandScratch2", "Sounds/SandScratch3", "Sounds/SandScratch4"}) {
    tipHandler->audioClips.push_back(assets().Load<eng::AudioClip>(name));
  }
  handler->particles = tipHandler;

  auto* finish = Emitter(out.step, "FinishSparkle", nailTop + glm::vec3(0.0f, 0.006f, 0.0f), Rgb(255, 255, 255, 255),
                         Rgb(255, 214, 236, 255), false);
  finish->playOnAwake = true;
  finish->gameObject()->SetActive(false);
  handler->particleEffect = finish->gameObject();
  handler->tutorialLoop = BuildTutorialLoop(out.step, nailTop + glm::vec3(0.0f, 0.004f, 0.0f));

  // The mat catches the flakes that fall.
  auto* catcher = out.step->CreateChild("FlakeCatcher");
  catcher->transform().localPosition = {0.0f, floorHeight - 0.01f, 0.05f};
  catcher->AddComponent<eng::BoxCollider>()->size = {0.6f, 0.02f, 0.6f};

  BuildCloseView(out.step, out.step->transform().TransformPoint(nailTop));

  out.handler = handler;
  out.machine = machine.root;
  out.tip = machine.tip;
  out.step->SetActive(false);
  return out;
}

}  // namespace sanding
