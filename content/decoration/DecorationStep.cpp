#include "content/decoration/DecorationStep.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "content/decoration/AccessoryLooks.h"
#include "content/decoration/DecorationPictures.h"
#include "content/decoration/PolishColors.h"
#include "content/hand/HandModel.h"
#include "content/play/PlaySet.h"
#include "content/preparation/filing/FilingNails.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "content/shaders/GameShaders.h"
#include "decoration/Accessory.h"
#include "decoration/DecorationNames.h"
#include "decoration/StencilBrushPainter.h"
#include "decoration/StencilHintWords.h"
#include "decoration/StencilPeelView.h"
#include "decoration/StencilStepHandler.h"
#include "decoration/StencilUiHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "level/PlayPhasesControl.h"
#include "progress/Config.h"
#include "progress/GameEnums.h"

namespace decoration_step {
namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;

constexpr int kShapes = StencilStepHandler::kShapeCount;
const NailShape kShapeOrder[kShapes] = {NailShape::Oval,          NailShape::Stiletto, NailShape::Coffin,
                                        NailShape::Lipstick,      NailShape::Mountain_Peak, NailShape::Edge,
                                        NailShape::Stiletto_Square};
// The filed nail sits this far above the natural one (as the filing step lays it).
constexpr float kFiledLift = 0.0006f;
// The stencil sheet floats this far over the nail's top.
constexpr float kSheetLift = 0.00035f;
// The peeled sheet flies this many nail lengths per unit of its flight.
constexpr float kSheetFlightPerUnit = 0.15f;
// The landing zone over the nail is this many nail widths across; a jewel's touch sphere reaches
// this many times its size; VIP jewels are this much larger; the waiting jewels' touch spheres
// keep this gap from the zone, so no jewel lands before it is dragged.
constexpr float kZoneAcross = 1.2f;
constexpr float kTouchReach = 1.1f;
constexpr float kVipJewelScale = 1.25f;
constexpr float kWaitingGap = 0.001f;
// The brush hovers this far over the nail and presses this far per unit of its press height.
constexpr float kBrushHover = 0.0035f;
constexpr float kBrushPressUnit = 0.004f;
// Once the colour is in, the brush rises this far off the nail as it runs on.
constexpr float kBrushLiftPastColour = 0.012f;
// The hint fingertip floats this far over the nail, in front of it.
constexpr float kHintLift = 0.004f;
// Degrees the brush leans from upright, its handle towards the viewer.
constexpr float kBrushLean = -42.0f;

// The worked nail's size and curve, as the filing step builds it.
struct NailBox {
  // Lengths in the nail frame's units; all zero until BoxOf fills them.
  float length = 0.0f;
  float width = 0.0f;
  float arch = 0.0f;
  // Height of the nail's top (towards -z) at u across (0..1) and v along (0..1).
  float TopZ(float u, float v) const {
    // x is -1 and 1 at the sides and 0 in the middle, so the middle lies at -arch and the sides at
    // 0. The clamp keeps points beyond the sides at side height instead of letting the parabola
    // run on. The cubic term lowers the tip: halfway along it has only an eighth of its full
    // effect.
    const float x = std::clamp(2.0f * u - 1.0f, -1.0f, 1.0f);
    return -arch * (1.0f - x * x) + 0.08f * length * HandModel::kNailCurvature * v * v * v;
  }
};

// Applies the filing step's own factors to the natural nail, so the stencils, brush and jewels fit
// the lengthened nail. If those factors change, everything built from this box follows.
NailBox BoxOf(const HandModel& hand) {
  const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
  NailBox b;
  b.length = finger.nailLength * FilingNails::kExtension;
  b.width = finger.nailWidth * FilingNails::kWiden;
  b.arch = HandModel::kNailCurvature * b.width * 0.5f;
  return b;
}

// Takes the curves by value so that they can be moved into the clip. The length is set apart from
// the keys, since a loop may rest after its last key.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, std::vector<std::pair<eng::AnimationBinding, eng::AnimationCurve>> curves,
                                         float length, bool loop = false) {
  auto clip = std::make_shared<eng::AnimationClip>(name, loop);
  for (auto& [binding, curve] : curves) clip->AddCurve(std::move(binding), std::move(curve));
  clip->SetLength(length);
  return clip;
}

// The same curve on all three axes, so the object grows and shrinks without changing its
// proportions.
std::vector<std::pair<eng::AnimationBinding, eng::AnimationCurve>> UniformScale(const eng::AnimationCurve& curve) {
  return {{eng::AnimationBinding::LocalScale("", 0), curve},
          {eng::AnimationBinding::LocalScale("", 1), curve},
          {eng::AnimationBinding::LocalScale("", 2), curve}};
}

// --- The stencil sheet -----------------------------------------------------------------

// A sheet over the unit square of its anchor, draped over the nail's curve; blend shape 0 curls
// it up from the tip end (the end the peel starts at) back towards the cuticle.
std::shared_ptr<eng::Mesh> SheetMesh(const NailBox& nail) {
  constexpr int kAcross = 16, kAlong = 24;
  // One mesh serves all the shapes: its heights are sampled with the oval's tiling, and each
  // anchor brings its own width and length.
  const glm::vec4 tiling = Config::ReturnNailTilingOffset(NailShape::Oval);
  std::vector<glm::vec3> pos, nrm, lift;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tri;
  for (int j = 0; j <= kAlong; ++j) {
    for (int i = 0; i <= kAcross; ++i) {
      const float s = static_cast<float>(i) / kAcross, t = static_cast<float>(j) / kAlong;
      // v is clamped here because TopZ clamps only across the nail; the cubic along it would keep
      // growing past the tip.
      const float u = s * tiling.x + tiling.z, v = std::clamp(t * tiling.y + tiling.w, 0.0f, 1.0f);
      // x and y stay in the unit square for the anchor to scale, while z is a real height, which
      // works because the anchors' z scale is 1.
      pos.push_back({s, t, nail.TopZ(u, v) - kSheetLift});
      nrm.push_back({0.0f, 0.0f, -1.0f});
      uv.push_back({s, t});
      // The curl: the tip end rises and folds back towards the cuticle, so from above the nail
      // shows from its tip as the sheet comes off.
      const float w = t * t;
      // The square keeps the cuticle end still and moves the tip most. At t = 1 the sheet slides
      // back 0.7 of its own length and rises by half a nail length; at t = 0.5 it does a quarter
      // of that.
      lift.push_back({0.0f, -0.7f * w, -w * nail.length * 0.5f});
    }
  }
  for (int j = 0; j < kAlong; ++j) {
    for (int i = 0; i < kAcross; ++i) {
      // Rows hold 17 vertices, so for j = 1, i = 2 the corners are a = 19, b = 20, c = 37, d = 36.
      // The order a, c, b turns the face towards -z, in line with the normals.
      const std::uint32_t a = j * (kAcross + 1) + i, b = a + 1, c = a + kAcross + 2, d = a + kAcross + 1;
      tri.insert(tri.end(), {a, c, b, a, d, c});
    }
  }
  auto mesh = std::make_shared<eng::Mesh>("StencilSheet");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tri);
  // Tangents are derived from positions, normals, uvs and triangles, so this has to follow all
  // four.
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  mesh->AddBlendShape({"peel", lift, {}, {}});
  return mesh;
}

void BuildStencils(StencilStepHandler& step, GameObject* frame, const NailBox& nail) {
  GameObject* anchors = frame->CreateChild("StencilAnchors");
  for (int i = 0; i < kShapes; ++i) {
    GameObject* anchor = anchors->CreateChild(std::string("Stencil_") + StencilStepHandler::ModelNames()[i]);
    // The anchor's unit square is the sheet; nail uv = sheet uv * tiling + offset.
    const glm::vec4 t = Config::ReturnNailTilingOffset(kShapeOrder[i]);
    anchor->transform().localPosition = {(t.z - 0.5f) * nail.width, t.w * nail.length, 0.0f};
    anchor->transform().localScale = {t.x * nail.width, t.y * nail.length, 1.0f};
    step._stencilParents[i] = anchor;
  }
  GameObject* sheet = step.gameObject()->CreateChild("StencilSheet");
  auto* renderer = sheet->AddComponent<eng::SkinnedMeshRenderer>();
  renderer->SetSharedMesh(SheetMesh(nail));
  auto film = std::make_shared<eng::Material>("Unlit/Transparent");
  film->name = "StencilFilm";
  // Drawn before the colour layers, so the paint shows on the film and through its cut-outs.
  film->SetRenderQueue(2440);
  renderer->SetSharedMaterial(film);
  // Off the nail in about half a second, leaving the view over the tip.
  sheet->AddComponent<StencilPeelView>()->_flyAwayUnit = nail.length * kSheetFlightPerUnit;
  sheet->SetActive(false);
  step._prefab_stencil = sheet;
}

// --- The brush rig ---------------------------------------------------------------------

// The stick: the black handle (submesh 0) over the thin stem dipped in polish (submesh 1), along
// the rig's -z (up from the nail).
constexpr float kHandleLength = 0.01f;

std::shared_ptr<eng::Mesh> StickMesh() {
  // Short enough that the handle stays below the screen's top bar in the close view.
  auto handle = eng::MeshBuilder::Cylinder(0.0034f, kHandleLength, 20);
  auto stem = eng::MeshBuilder::Cylinder(0.0009f, 0.014f, 12);
  std::vector<glm::vec3> pos, nrm;
  std::vector<glm::vec2> uv;
  // Cylinders stand along y; the stick stands along -z with the stem's end at the tip's top.
  auto add = [&](const eng::Mesh& m, float centre) {
    const auto base = static_cast<std::uint32_t>(pos.size());
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
      const glm::vec3 p = m.vertices()[i], n = m.normals()[i];
      pos.push_back({p.x, p.z, -(p.y + centre)});
      nrm.push_back({n.x, n.z, -n.y});
      uv.push_back(m.uv().empty() ? glm::vec2(0.0f) : m.uv()[i]);
    }
    std::vector<std::uint32_t> tri;
    for (std::uint32_t index : m.GetTriangles(0)) tri.push_back(base + index);
    return tri;
  };
  std::vector<std::uint32_t> a = add(*handle, 0.0045f + 0.014f + 0.5f * kHandleLength);
  std::vector<std::uint32_t> b = add(*stem, 0.0045f + 0.007f);
  auto mesh = std::make_shared<eng::Mesh>("BrushStick");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUVs(uv);
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(a, 0);
  mesh->SetTriangles(b, 1);
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  return mesh;
}

// The tuft of bristles: a flattened cone from the stem down to the nail; its bend splays it
// along the stroke (towards -y, where the brush travels) and lowers it onto the nail.
std::shared_ptr<eng::Mesh> TipMesh() {
  constexpr int kRound = 14, kRows = 6;
  constexpr float kHeight = 0.0045f;
  std::vector<glm::vec3> pos, nrm, bend;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tri;
  for (int j = 0; j <= kRows; ++j) {
    const float t = static_cast<float>(j) / kRows;  // 0 at the stem, 1 at the bristles' ends
    const float r = 0.0011f + 0.0012f * std::sin(t * 2.6f);
    for (int i = 0; i < kRound; ++i) {
      const float a = i * 6.2831853f / kRound;
      pos.push_back({std::cos(a) * r * 1.5f, std::sin(a) * r * 0.6f, -kHeight * (1.0f - t)});
      // Facing a little up, towards the light, so the bristles show their polish.
      nrm.push_back(glm::normalize(glm::vec3(std::cos(a), std::sin(a), -0.4f)));
      uv.push_back({static_cast<float>(i) / kRound, t});
      bend.push_back({0.0f, -0.003f * t * t, 0.0012f * t * t});
    }
  }
  for (int j = 0; j < kRows; ++j) {
    for (int i = 0; i < kRound; ++i) {
      const std::uint32_t a = j * kRound + i, b = j * kRound + (i + 1) % kRound;
      tri.insert(tri.end(), {a, b, b + kRound, a, b + kRound, a + kRound});
    }
  }
  auto mesh = std::make_shared<eng::Mesh>("BrushTip");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tri);
  mesh->RecalculateBounds();
  mesh->AddBlendShape({"bend", bend, {}, {}});
  return mesh;
}

std::shared_ptr<eng::AnimatorController> BrushEntry() {
  // The brush comes down from above the nail.
  auto enter = Clip("enter", {{eng::AnimationBinding::LocalPosition("", 2),
                               eng::AnimationCurve({{0.0f, -0.06f}, {1.2f, 0.0f}})}}, 1.2f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("enter", enter);
  return controller;
}

// The clips write absolute scales, so the bottle's own scale has to be passed in; with 0.9 it
// grows to 0.99 and settles at 0.9. "hide" starts from that same value, so there is no jump after
// a finished entry. No transition leads back from "hide".
std::shared_ptr<eng::AnimatorController> BottleMoves(float scale) {
  auto enter = Clip("enter", UniformScale(eng::AnimationCurve({{0.0f, 0.0f}, {0.35f, scale * 1.1f}, {0.5f, scale}})), 0.5f);
  auto hide = Clip("hide", UniformScale(eng::AnimationCurve({{0.0f, scale}, {0.15f, scale * 1.1f}, {0.45f, 0.0f}})), 0.45f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter("Hide", eng::AnimatorParameterType::Trigger);
  controller->AddState("enter", enter);
  controller->AddState("hide", hide);
  controller->AddTransition("enter", "hide").If("Hide").Duration(0.0f);
  return controller;
}

void BuildBrushRig(StencilStepHandler& step, GameObject* frame, const NailBox& nail, glm::vec3 bottleAt) {
  GameObject* rig = step.gameObject()->CreateChild(decoration_set::kStencilBrushRig);
  const float hover = kBrushHover - nail.TopZ(0.5f, 0.5f);
  // The stroke runs from the tip down to the cuticle (down the screen in the work views) and the
  // colour comes in behind the brush between 3 % and 55 % of it; after that the brush runs on
  // past the cuticle, lifting off. Progress p puts the brush at nail fraction 1 - (p - 0.03) / 0.52.
  const auto alongAt = [&](float progress) {
    const float covered = (progress - StencilBrushPainter::_stencilStartProgress) /
                          (StencilBrushPainter::_stencilEndProgress - StencilBrushPainter::_stencilStartProgress);
    return frame->transform().TransformPoint({0.0f, (1.0f - covered) * nail.length, -hover});
  };
  rig->transform().SetPosition(alongAt(0.0f));
  rig->transform().SetRotation(frame->transform().rotation());
  step.stencilBrushParent = rig;

  GameObject* holder = rig->CreateChild("BrushHolder");
  holder->AddComponent<eng::Animator>()->SetController(BrushEntry());
  GameObject* brush = holder->CreateChild("Brush");
  step.stencilBrush = brush;
  // Leant back towards the viewer, as a hand holds it over the nail: the handle stays clear of
  // the screen's top bar in the close view.
  brush->transform().SetLocalEulerAngles({kBrushLean, 0.0f, 0.0f});
  step.brushStick = SalonProps::Part(brush, "BrushStick", StickMesh(), SalonProps::Paint(Rgb(30, 30, 30)), {});
  step.brushTip = brush->CreateChild(decoration_set::kBrushTip);
  auto* tip = step.brushTip->AddComponent<eng::SkinnedMeshRenderer>();
  tip->SetSharedMesh(TipMesh());
  tip->SetSharedMaterial(SalonProps::Paint(Rgb(240, 120, 160), 0.6f));

  auto* painter = brush->AddComponent<StencilBrushPainter>();
  painter->_stencilStepHandler = &step;
  painter->_startPosition = alongAt(0.0f);
  painter->_endPosition = alongAt(1.0f);
  painter->_heightAxis = frame->transform().TransformDirection({0.0f, 0.0f, -1.0f}) * kBrushPressUnit;
  painter->_liftPastColour = frame->transform().TransformDirection({0.0f, 0.0f, -1.0f}) * kBrushLiftPastColour;
  painter->_sensitivityFromView = true;
  painter->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Brush");

  // The bottle stands on the table beside the hand; its body takes the polish.
  constexpr float kBottleScale = 0.9f;
  GameObject* bottle = rig->CreateChild("Bottle");
  bottle->transform().SetPosition(bottleAt);
  bottle->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  bottle->transform().localScale = glm::vec3(kBottleScale);
  step.bottle = SalonProps::Part(bottle, "Polish", eng::MeshBuilder::Cylinder(0.0155f, 0.03f, 28),
                                 SalonProps::Paint(Rgb(245, 120, 165), 0.8f), {0.0f, 0.0165f, 0.0f});
  SalonProps::Part(bottle, "Glass", eng::MeshBuilder::Cylinder(0.018f, 0.034f, 28), SalonProps::Glass(Color(1, 1, 1, 0.3f)),
                   {0.0f, 0.017f, 0.0f});
  SalonProps::Part(bottle, "Cap", eng::MeshBuilder::Cylinder(0.008f, 0.03f, 20), SalonProps::Paint(Rgb(30, 28, 34), 0.7f),
                   {0.0f, 0.049f, 0.0f});
  auto* bottleAnimator = bottle->AddComponent<eng::Animator>();
  bottleAnimator->SetController(BottleMoves(kBottleScale));
  painter->_bottleAnimator = bottleAnimator;
  rig->SetActive(false);
}

// --- The hint finger -------------------------------------------------------------------

void BuildTutorialHand(StencilStepHandler& step, GameObject* frame, const NailBox& nail) {
  // The hint is the glowing fingertip the other drag steps show, right over the nail it works
  // on (a finger model beside the nail sat on the next finger and read as a lipstick).
  GameObject* hand = frame->CreateChild("TutorialHand");
  hand->transform().localPosition = {0.0f, 0.0f, -kHintLift};
  GameObject* finger = hand->CreateChild("Finger");
  SalonProps::Part(finger, "Tip", eng::MeshBuilder::Sphere(1.0f, 20, 10), SalonProps::Glass(Rgb(255, 255, 255, 150), 0.6f),
                   {}, {}, glm::vec3(0.0028f));
  SalonProps::Part(finger, "Ring", SalonStageMeshes::Torus(0.0048f, 0.0005f, 32, 8),
                   SalonProps::Glow(Rgb(255, 255, 255), Rgb(255, 150, 200)), {}, {90.0f, 0.0f, 0.0f});
  // The swipe: down the nail (tip to cuticle), then lift off and come back.
  const float top = nail.length * 0.9f, bottom = nail.length * 0.1f;
  auto swipe = Clip("swipe",
                    {{eng::AnimationBinding::LocalPosition("Finger", 1),
                      eng::AnimationCurve({{0.0f, top}, {0.9f, bottom}, {1.3f, bottom}, {1.31f, top}})},
                     {eng::AnimationBinding::LocalPosition("Finger", 2),
                      eng::AnimationCurve({{0.0f, 0.0f}, {0.9f, 0.0f}, {1.1f, -0.006f}, {1.31f, -0.006f}, {1.5f, 0.0f}})}},
                    1.6f, true);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("swipe", swipe);
  hand->AddComponent<eng::Animator>()->SetController(controller);
  hand->SetActive(false);
  step.tutorialHand = hand;
}

// --- Accessories -----------------------------------------------------------------------

GameObject* Sparkles(GameObject* parent, const char* name, bool burst) {
  // One builder for two effects: `burst` gives a single quick puff without a steady rate,
  // otherwise a slow glitter loops. The point starts inactive, so nothing sparkles on the empty
  // slots.
  GameObject* point = parent->CreateChild(name);
  auto* ps = point->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = !burst;
  ps->duration = burst ? 0.9f : 1.0f;
  ps->rateOverTime = burst ? 0.0f : 14.0f;
  if (burst) ps->bursts = {{0.0f, 40, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = burst ? 0.002f : 0.004f;
  ps->startSpeed = burst ? glm::vec2(0.02f, 0.05f) : glm::vec2(0.002f, 0.006f);
  ps->startLifetime = {0.3f, 0.8f};
  ps->startSize = burst ? glm::vec2(0.001f, 0.003f) : glm::vec2(0.0008f, 0.002f);
  ps->startColor = Rgb(255, 255, 255, 255);
  ps->startColorMax = Rgb(255, 214, 236, 255);
  ps->randomBetweenColors = true;
  ps->endSizeFactor = 0.2f;
  ps->texture = SalonTextures::Sparkle();
  ps->additive = true;
  point->SetActive(false);
  return point;
}

// Where a jewel balances on a nail of that shape: the middle of its area along the nail.
float BalanceAlong(NailShape shape) {
  // The other shapes narrow towards the tip, so more of their area lies near the cuticle and the
  // balance point moves down to 0.42.
  return shape == NailShape::Oval || shape == NailShape::Coffin || shape == NailShape::Edge ? 0.5f : 0.42f;
}

std::array<GameObject*, kShapes> BuildTargets(GameObject* frame, const NailBox& nail) {
  std::array<GameObject*, kShapes> groups{};
  GameObject* targets = frame->CreateChild(decoration_set::kAccessoryTargets);
  for (int i = 0; i < kShapes; ++i) {
    GameObject* group = targets->CreateChild(std::string("Target_") + StencilStepHandler::ModelNames()[i]);
    group->tag = Accessory::kTargetTag;
    // A tall zone over the nail, so a jewel held at its own height meets it.
    auto* zone = group->AddComponent<eng::BoxCollider>(glm::vec3(nail.width * kZoneAcross, nail.length * 0.9f, 0.05f));
    zone->center = {0.0f, nail.length * 0.5f, -0.02f};
    zone->isTrigger = true;
    const float along = BalanceAlong(kShapeOrder[i]) * nail.length;
    for (const bool vip : {false, true}) {
      GameObject* slots = group->CreateChild(vip ? decoration_set::kVip : decoration_set::kNormal);
      for (int id = 0; id < accessory_looks::kCount; ++id) {
        GameObject* slot = slots->CreateChild("Slot" + std::to_string(id));
        slot->transform().localPosition = {0.0f, along, nail.TopZ(0.5f, BalanceAlong(kShapeOrder[i])) - (vip ? 0.0008f : 0.0004f)};
        Sparkles(slot, "Sparkle", false);
        Sparkles(slot, "Burst", true);
      }
    }
    group->SetActive(false);
    groups[i] = group;
  }
  return groups;
}

void BuildAccessories(StencilStepHandler& step, GameObject* frame, const NailBox& nail) {
  const std::array<GameObject*, kShapes> targets = BuildTargets(frame, nail);
  GameObject* start = frame->CreateChild("AccessoryStart");
  const float touchRadius = kAccessorySize * kVipJewelScale * kTouchReach;
  start->transform().localPosition = {nail.width * kZoneAcross * 0.5f + touchRadius + kWaitingGap, nail.length * 0.35f, -0.004f};
  GameObject* root = step.gameObject()->CreateChild(decoration_set::kAccessories);
  auto landing = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Pop");
  for (int vip = 0; vip < 2; ++vip) {
    GameObject* list = root->CreateChild(vip ? decoration_set::kVip : decoration_set::kNormal);
    for (int id = 0; id < accessory_looks::kCount; ++id) {
      GameObject* jewel = list->CreateChild(std::to_string(id + 1));
      jewel->transform().SetRotation(frame->transform().rotation());
      const float size = kAccessorySize * (vip ? kVipJewelScale : 1.0f);
      accessory_looks::Build(jewel, vip != 0, id, size);
      // A touch a little beside the jewel still picks it up.
      jewel->AddComponent<eng::SphereCollider>(size * kTouchReach);
      jewel->AddComponent<eng::Rigidbody>()->SetKinematic(true);
      auto* accessory = jewel->AddComponent<Accessory>();
      accessory->startPos = &start->transform();
      accessory->stencilStepHandler = &step;
      accessory->audioClip = landing;
      std::copy(targets.begin(), targets.end(), accessory->nailAccessoryTarget.begin());
      accessory->landedDistance = 0.0003f;
      jewel->SetActive(false);
      (vip ? step.accessories_vip : step.accessories).push_back(jewel);
    }
  }
}

// The vip flag decides two things together: fine sparkles in the texture and a stronger metallic
// value, 0.3 instead of 0.1. The main colour stays white so that it doesn't tint the gradient.
std::shared_ptr<eng::Material> PolishMaterial(const std::string& name, const std::vector<Color>& colors, bool vip) {
  auto m = MakeGameMaterial(game_shaders::kNailColorLayer);
  m->name = name;
  m->SetMainColor(Color(1.0f));
  m->SetMainTexture(decoration_pictures::PolishTexture(colors, vip));
  m->SetFloat("_Amount", 0.0f);
  m->SetFloat("_Metalic", vip ? 0.3f : 0.1f);
  m->SetFloat("_Smoothness", 0.85f);
  return m;
}

// --- The close view --------------------------------------------------------------------

void BuildCloseView(StencilStepHandler& step, GameObject* frame, const NailBox& nail) {
  GameObject* view = step.gameObject()->CreateChild("DecorationCam");
  // The middle is taken on the nail's top and turned into a world point, so the camera offset
  // added below is along the world's axes and doesn't turn with the nail.
  const glm::vec3 middle = frame->transform().TransformPoint({0.0f, 0.5f * nail.length, nail.TopZ(0.5f, 0.5f)});
  // The aim lies kCloseViewAimBack short of the middle along the nail's length, so the nail isn't
  // centred in the view.
  const glm::vec3 aim = frame->transform().TransformPoint({0.0f, 0.5f * nail.length - kCloseViewAimBack, 0.0f});
  view->transform().SetPosition(middle + kCloseViewFrom);
  // Has to follow SetPosition, because the direction to the aim depends on where the camera
  // stands.
  view->transform().LookAt(aim);
  auto* cam = view->AddComponent<eng::VirtualCamera>();
  cam->fieldOfView = kCloseViewFov;
  cam->priority = kCloseViewPriority;
  // Left inactive with its priority already set, so it can't take over the picture before the step
  // calls for it.
  view->SetActive(false);
  step.closeView = view;
}

}  // namespace

void Build(PlaySet& set, const HandModel& hand) {
  StencilStepHandler* step = set.stencilStepHandler;
  if (!step) return;
  const NailBox nail = BoxOf(hand);
  GameObject* frame = set.stencilStep->CreateChild(decoration_set::kNailFrame);
  eng::Transform& natural = hand.nail(HandModel::kWorkedFinger)->transform();
  frame->transform().SetPosition(natural.TransformPoint({0.0f, 0.0f, -kFiledLift}));
  frame->transform().SetRotation(natural.rotation());
  BuildStencils(*step, frame, nail);
  const glm::vec3 bottleAt = set.root->transform().TransformPoint(
      set.root->transform().InverseTransformPoint(natural.position()) +
      glm::vec3(0.045f, -SalonProps::kHandRestHeight + 0.008f, 0.05f));
  BuildBrushRig(*step, frame, nail, bottleAt);
  BuildTutorialHand(*step, frame, nail);
  BuildAccessories(*step, frame, nail);
  BuildCloseView(*step, frame, nail);
  step->noBumpMap = std::make_shared<eng::Texture>(4, 4, Color(0.5f, 0.5f, 1.0f, 1.0f));
}

void Wire(const PlaySet& set, StencilUiHandler* ui, PlayPhasesControl* phases, CameraManager* cameras) {
  StencilStepHandler* step = set.stencilStepHandler;
  if (!step) return;
  step->allFingers = set.handModelAllFingers;
  step->cameraManager = cameras;
  if (!ui) return;
  ui->_stencilStepHandler = step;
  ui->_playPhasesControl = phases;
  if (step->tutorialHand) {
    auto* words = step->tutorialHand->AddComponent<StencilHintWords>();
    words->strokeWords = ui->stencilBrushHint;
    words->peelWords = ui->stencilPeelHint;
    words->painter = step->stencilBrushParent ? step->stencilBrushParent->GetComponentInChildren<StencilBrushPainter>(true) : nullptr;
  }
}

void RegisterDecorationAssets(eng::Assets& assets) {
  decoration_pictures::RegisterDecorationPictures(assets);
  // Starts at 1 because the first entry stands for no colour and has no polish material; the VIP
  // loop below has no such entry and starts at 0.
  for (int i = 1; i < STENCIL_COLOR_COUNT; ++i) {
    const auto color = static_cast<StencilColor>(i);
    const std::string name = ToString(color);
    // The name and the colour are captured by value, as both end with the loop's pass while the
    // loader outlives it.
    assets.RegisterLoader(StencilStepHandler::kStencilColorFolder + name,
                          [name, color] { return PolishMaterial(name, polish_colors::Of(color), false); });
  }
  for (int i = 0; i < VIP_STENCIL_COLOR_COUNT; ++i) {
    const auto color = static_cast<VipStencilColor>(i);
    const std::string name = ToString(color);
    assets.RegisterLoader(StencilStepHandler::kVipStencilColorFolder + name,
                          [name, color] { return PolishMaterial(name, polish_colors::Of(color), true); });
  }
  accessory_looks::RegisterFingerAccessories(assets, kFingerAccessorySize);
}

}  // namespace decoration_step
