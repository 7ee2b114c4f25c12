#include "content/marble/MarbleSet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/shaders/GameShaders.h"
#include "content/ui/UiKit.h"
#include "decoration/StencilStepHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CameraManager.h"
#include "level/PlayPhasesControl.h"
#include "marble/ChangeColorButtonView.h"
#include "marble/CircleFluidsController.h"
#include "marble/DippingController.h"
#include "marble/DippingFluidView.h"
#include "marble/Fluid.h"
#include "marble/MarbleNames.h"
#include "marble/MarblePaintableNailView.h"
#include "marble/MarblePaintingAnimationController.h"
#include "marble/MarblePaintingController.h"
#include "marble/MarblePaintingWindow.h"
#include "marble/PouringColorChangeButtonsContainer.h"
#include "marble/PouringController.h"
#include "marble/PouringFinishedDelayedButton.h"
#include "marble/PouringSurfaceWaveView.h"
#include "marble/PouringToolLiquidView.h"
#include "marble/PouringToolView.h"
#include "marble/StartMarblePaintingStepButtonView.h"
#include "marble/StiringController.h"
#include "marble/StiringToolView.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// The painted water is a disc of radius 0.5 in the liquid's own units; this scale fits it to
// the salon bowl's water.
constexpr float kLiquidScale = 0.19f;
// Scaled by kLiquidScale this is 3.2 × 0.19 = 0.608 in the units of the liquid's parent.
constexpr float kFingerUp = 3.2f;    // the finger's rest height, above the camera's view, liquid units
constexpr float kDipDepth = 0.04f;   // how far the fingertip goes under

// Clean water: pale blue, alpha 0 ("no paint").
const Color kCleanWater{0.80f, 0.90f, 0.95f, 0.0f};

// The water disc: rings of vertices around the centre, uv across the disc's square (u along x,
// v along z, as the fluid grid), and the finger's dent as blend shape 0.
std::shared_ptr<eng::Mesh> WaterDisc() {
  constexpr int kRings = 24, kSegments = 72;
  std::vector<glm::vec3> vertices{{0, 0, 0}};
  for (int r = 1; r <= kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      // The ring has no doubled seam vertex. It needs none, because the uv below comes from the
      // position and not from the angle, so nothing jumps where the circle closes.
      const float a = float(s) / kSegments * 6.2831853f, radius = 0.5f * float(r) / kRings;
      vertices.push_back({std::cos(a) * radius, 0.0f, std::sin(a) * radius});
    }
  std::vector<std::uint32_t> triangles;
  // Index 0 is the centre and ring r starts at 1 + (r - 1) × 72, so at(2, 0) is 73. The modulo
  // closes the ring: at(r, 72) is at(r, 0) again.
  auto at = [](int r, int s) { return std::uint32_t(1 + (r - 1) * kSegments + (s % kSegments)); };
  // A fan from the centre to the first ring. Its winding, like that of the quads below, makes the
  // normals point up; swapping two indices would turn the water face down.
  for (int s = 0; s < kSegments; ++s) triangles.insert(triangles.end(), {0u, at(1, s + 1), at(1, s)});
  for (int r = 1; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s)
      triangles.insert(triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r + 1, s)});
  std::vector<glm::vec2> uv;
  eng::BlendShape dent{"Dent", {}, {}, {}};
  for (const glm::vec3& v : vertices) {
    uv.push_back({v.x + 0.5f, v.z + 0.5f});
    // The dent is 0.12 deep at the centre, about 0.073 at a distance of 0.1 and practically
    // nothing at the rim, so the water's edge stays still. The deltas must keep the order and
    // number of `vertices`.
    dent.deltaVertices.push_back({0.0f, -0.12f * std::exp(-(v.x * v.x + v.z * v.z) / 0.02f), 0.0f});
  }
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUVs(uv);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  mesh->AddBlendShape(dent);
  return mesh;
}

std::shared_ptr<MarblePaintingConfig> MakeConfig() {
  auto c = std::make_shared<MarblePaintingConfig>();
  c->initialColor = kCleanWater;
  c->waterSurfaceTexture = std::make_shared<eng::Texture>(c->resolution, c->resolution, kCleanWater);
  // The texture stands for a surface that gets repainted; without mipmaps there are no smaller
  // copies to bring up to date.
  c->waterSurfaceTexture->mipmaps = false;
  c->nailTexture = std::make_shared<eng::Texture>(c->resolution, c->resolution);
  c->circleFluidsMaterial = MakeGameMaterial(game_shaders::kRingSurface);
  c->stableFluidsMaterial = std::make_shared<eng::Material>("Unlit/Texture");
  // Material and config share one texture object, so paint written into waterSurfaceTexture shows
  // on this material without assigning it again.
  c->stableFluidsMaterial->SetMainTexture(c->waterSurfaceTexture);
  return c;
}

std::shared_ptr<PouringConfig> MakePouringConfig(GameObject* buttonTemplate) {
  auto c = std::make_shared<PouringConfig>();
  c->changeColorButtonPrefab = buttonTemplate;
  // The buttons' colours follow the order of MarblePaintColors, whose first entry is also the
  // bottle's starting paint.
  for (const Color& paint : MarblePaintColors()) c->colors.push_back({nullptr, paint});
  // Quick at first, settling at the end: a drop opens up and slows as it spreads.
  c->dropletSpreadAnimation = eng::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  return c;
}

std::shared_ptr<StiringConfig> MakeStiringConfig() {
  auto c = std::make_shared<StiringConfig>();
  c->heightChangeAnimation = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return c;
}

std::shared_ptr<DippingConfig> MakeDippingConfig() {
  auto c = std::make_shared<DippingConfig>();
  // Timed to the "dip" clip in BuildFinger: the dent begins at 1.25 while the finger is still
  // coming down, is full at 1.6 just after it arrives at 1.5, holds until the finger leaves at 3.0
  // and is gone by 3.5. Change one and the other has to follow.
  c->fluidBlendShapeAnimation =
      eng::AnimationCurve({{0.0f, 0.0f}, {1.25f, 0.0f}, {1.6f, 1.0f}, {3.0f, 1.0f}, {3.5f, 0.0f}});
  return c;
}

// The bottle tilted over the water, its paint recoloured with every choice.
PouringToolView* BuildPouringTool(GameObject* liquid, const std::shared_ptr<PouringConfig>& config) {
  // Hanging over the bowl's far rim, off to the side, so the rings stay in view.
  auto* tool = Props::Group(liquid, "PouringTool", {0.34f, 0.55f, -0.42f});
  tool->transform().localScale = glm::vec3(0.7f);
  auto* body = tool->CreateChild("Body");
  body->transform().SetLocalEulerAngles({0.0f, 0.0f, 150.0f});
  Props::Part(body, "Glass",
              Meshes::Lathe({{0, 0}, {0.12f, 0}, {0.14f, 0.03f}, {0.14f, 0.3f}, {0.06f, 0.38f}, {0.035f, 0.44f}, {0, 0.44f}}, 24),
              Props::Glass(Color(0.9f, 0.95f, 1.0f, 0.45f)), {});
  auto* paint = Props::Part(body, "Paint", Meshes::Lathe({{0, 0.01f}, {0.125f, 0.01f}, {0.125f, 0.24f}, {0, 0.24f}}, 24),
                            Props::Paint(MarblePaintColors()[0], 0.6f), {});
  paint->AddComponent<PouringToolLiquidView>();
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->AddParameter(marble_animation::kChangeColor, eng::AnimatorParameterType::Trigger);
  ctl->AddParameter(marble_animation::kDrip, eng::AnimatorParameterType::Trigger);
  auto idle = std::make_shared<eng::AnimationClip>("idle");
  idle->AddCurve(eng::AnimationBinding::LocalEuler("Body", 2), eng::AnimationCurve::Constant(0, 1, 150.0f));
  auto change = std::make_shared<eng::AnimationClip>("change_color");
  change->AddCurve(eng::AnimationBinding::LocalEuler("Body", 2),
                   eng::AnimationCurve({{0, 150}, {0.25f, 110}, {0.5f, 110}, {0.75f, 150}}));
  auto drip = std::make_shared<eng::AnimationClip>("drip");
  drip->AddCurve(eng::AnimationBinding::LocalEuler("Body", 2),
                 eng::AnimationCurve({{0, 150}, {0.15f, 168}, {0.4f, 168}, {0.6f, 150}}));
  ctl->AddState("idle", idle);
  ctl->AddState("change_color", change);
  ctl->AddState("drip", drip);
  ctl->AddAnyStateTransition("change_color").If(marble_animation::kChangeColor).Duration(0.05f);
  ctl->AddAnyStateTransition("drip").If(marble_animation::kDrip).Duration(0.05f);
  ctl->AddTransition("change_color", "idle").ExitTime(1.0f).Duration(0.1f);
  ctl->AddTransition("drip", "idle").ExitTime(1.0f).Duration(0.1f);
  tool->AddComponent<eng::Animator>()->SetController(ctl);
  auto* view = tool->AddComponent<PouringToolView>();
  view->config = config;
  return view;
}

// The needle in its holder: the holder follows the stirring position, the needle lifts and tilts.
StiringToolView* BuildNeedle(GameObject* liquid, const std::shared_ptr<StiringConfig>& config) {
  auto* holder = liquid->CreateChild(marble_set::kNeedleHolder);
  auto* needle = holder->CreateChild("Needle");
  // Modelled along +z from its tip (a hair under the water) to its pearl head; in the water the
  // needle's rotation stands it upright.
  Props::Part(needle, "Shaft", Meshes::Tube({{0, 0, -0.03f}, {0, 0, 0.62f}}, 0.006f, false), Props::Paint(Rgb(200, 204, 214), 0.9f, 0.9f), {});
  Props::Part(needle, "Head", eng::MeshBuilder::Sphere(0.03f, 16, 8), Props::Paint(Rgb(245, 140, 180), 0.8f), {0, 0, 0.64f});
  auto* view = holder->AddComponent<StiringToolView>();
  view->config = config;
  view->needleTransform = &needle->transform();
  return view;
}

// The customer's finger held over the water; the dip clip lowers it in and out over 4 s.
GameObject* BuildFinger(GameObject* liquid) {
  auto* finger = Props::Group(liquid, marble_set::kDipFinger, {0.0f, kFingerUp, 0.0f});
  auto* model = Props::Group(finger, "Model", {});
  Props::Part(model, "Finger", Meshes::Capsule(0.085f, 0.9f), Props::Paint(Rgb(240, 196, 170), 0.3f), {0, 0.45f, 0});
  Props::Part(model, "Nail", eng::MeshBuilder::Sphere(0.07f, 20, 10), Props::Paint(Rgb(255, 232, 236), 0.85f),
              {0, 0.02f, 0.03f}, {}, {1.0f, 0.25f, 1.2f});
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->AddParameter(marble_animation::kDip, eng::AnimatorParameterType::Trigger);
  ctl->AddParameter(marble_animation::kAwait, eng::AnimatorParameterType::Trigger);
  auto await = std::make_shared<eng::AnimationClip>("await", true);
  await->AddCurve(eng::AnimationBinding::LocalPosition("Model", 1), eng::AnimationCurve({{0, 0}, {1.0f, 0.03f}, {2.0f, 0}}));
  auto dip = std::make_shared<eng::AnimationClip>("dip");
  const float down = -kFingerUp - kDipDepth;
  dip->AddCurve(eng::AnimationBinding::LocalPosition("Model", 1),
                eng::AnimationCurve({{0, 0}, {0.6f, 0}, {1.5f, down}, {3.0f, down}, {3.9f, 0}}));
  dip->AddEvent(1.5f, marble_animation::kOnDipped);
  ctl->AddState("await", await);
  ctl->AddState("dip", dip);
  // Either trigger restarts its state even when it already plays, so neither is left pending
  // (a pending "Await" would cut the next dip short).
  ctl->AddAnyStateTransition("dip").If(marble_animation::kDip).Duration(0.05f).ToSelf();
  ctl->AddAnyStateTransition("await").If(marble_animation::kAwait).Duration(0.05f).ToSelf();
  finger->AddComponent<eng::Animator>()->SetController(ctl);
  finger->AddComponent<MarblePaintingAnimationController>();
  return finger;
}

GameObject* Window(GameObject* ui, const std::string& name, MarblePaintingSubState step) {
  GameObject* w = ui::Stretched(ui, name);
  auto* group = w->AddComponent<eng::CanvasGroup>();
  // The window stays an active object but is invisible, takes no input and lets taps through to
  // what lies behind it. Leaving out blocksRaycasts would make an unseen full-screen window
  // swallow them.
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  w->AddComponent<MarblePaintingWindow>()->assosiatedStep = step;
  return w;
}

// A pointing hand at `at` with its caption `captionLift` above it; the caption keeps inside the
// canvas even when the hand points near its edge.
GameObject* Hint(GameObject* parent, const std::string& name, const std::string& key, glm::vec2 at,
                 float captionLift = 110.0f) {
  constexpr float kCaptionWidth = 900.0f, kCanvasHalfWidth = 540.0f;
  constexpr float kCaptionReach = kCanvasHalfWidth - kCaptionWidth * 0.5f;
  GameObject* hint = ui::Stretched(parent, name);
  ui::Circle(hint, "Hand", {ui::anchor::kBottom, {110, 110}, at}, Color(1, 1, 1, 0.85f));
  const glm::vec2 captionAt(std::clamp(at.x, -kCaptionReach, kCaptionReach), at.y + captionLift);
  ui::LocalizedLabel(hint, "Caption", key, 52, ui::palette::kPlum, {ui::anchor::kBottom, {kCaptionWidth, 90}, captionAt}, true);
  hint->SetActive(false);
  return hint;
}

// Returns the view so that a caller can fill in more of it, as HangMarbleStartButton does.
StartMarblePaintingStepButtonView* StepButton(eng::Button* button, MarblePaintingSubState step) {
  auto* view = button->gameObject()->AddComponent<StartMarblePaintingStepButtonView>();
  view->stepToStart = step;
  return view;
}

void BuildWindows(MarbleSet& set, GameObject* canvas, PouringController* pouring, StiringController* stiring) {
  set.ui = ui::Stretched(canvas, "MarblePaintingUi");
  set.ui->SetActive(false);
  // Pouring: the colour row along the bottom, the end button above it, the tutorial hands.
  set.pouringWindow = Window(set.ui, "PouringWindow", MarblePaintingSubState::Pouring);
  auto* rowImage = ui::Panel(set.pouringWindow, "ColorRow", {ui::anchor::kBottom, {1040, 160}, {0, 150}}, ui::palette::kCard, 80);
  set.colorRow = rowImage->gameObject();
  auto* layout = set.colorRow->AddComponent<eng::HorizontalLayoutGroup>();
  layout->spacing = 14.0f;
  GameObject* buttonTemplate = ui::Stretched(set.pouringWindow, "ColorButtonTemplate");
  ui::Rect(buttonTemplate, {ui::anchor::kCenter, {112, 112}, {0, 0}});
  auto* swatch = buttonTemplate->AddComponent<eng::Image>();
  swatch->sprite = nullptr;
  buttonTemplate->AddComponent<eng::Button>();
  buttonTemplate->AddComponent<ChangeColorButtonView>()->colorImage = swatch;
  buttonTemplate->SetActive(false);
  set.pouring->changeColorButtonPrefab = buttonTemplate;
  set.colorRow->AddComponent<PouringColorChangeButtonsContainer>()->config = set.pouring;
  set.finishPouring = ui::Button(set.pouringWindow, marble_set::kFinishPouring, "marble_stir", {ui::anchor::kBottom, {460, 140}, {0, 340}},
                                 ui::palette::kMint, true);
  set.finishPouring->gameObject()->AddComponent<PouringFinishedDelayedButton>();
  // The button fades in to white, so its caption is dark.
  if (eng::Transform* label = set.finishPouring->transform().Find("Label"))
    if (auto* text = label->gameObject()->GetComponent<eng::Text>()) text->color = ui::palette::kPlum;
  StepButton(set.finishPouring, MarblePaintingSubState::Stiring);
  // The colour hint's caption rides above the end button's place, which shows once drops are in.
  pouring->tutorialHand1 = Hint(set.pouringWindow, "TutorialHand1", "marble_pick_color", {-380, 250}, 220.0f);
  pouring->tutorialHand1_text = pouring->tutorialHand1->transform().Find("Caption") ? pouring->tutorialHand1->transform().Find("Caption")->gameObject() : nullptr;
  pouring->tutorialHand2 = Hint(set.pouringWindow, "TutorialHand2", "marble_tap_pour", {0, 1300});
  // Stirring: the dip button and the hint.
  GameObject* stirWindow = Window(set.ui, "StiringWindow", MarblePaintingSubState::Stiring);
  set.finishStirring = ui::Button(stirWindow, marble_set::kFinishStirring, "marble_dip", {ui::anchor::kBottom, {460, 140}, {0, 200}},
                                  ui::palette::kPink, true);
  StepButton(set.finishStirring, MarblePaintingSubState::Dipping);
  stiring->tutorialHand3 = Hint(stirWindow, "TutorialHand3", "marble_stir_hint", {0, 1100});
  Window(set.ui, "DippingWindow", MarblePaintingSubState::Dipping);
}

}  // namespace

const std::vector<Color>& MarblePaintColors() {
  // Built once, on the first call, and kept for the rest of the program, so the returned reference
  // stays valid. The list must not become empty, as the bottle takes entry 0.
  static const std::vector<Color> colors = {
      Rgb(232, 72, 128),  Rgb(36, 62, 156),   Rgb(250, 248, 244), Rgb(236, 186, 72),
      Rgb(34, 28, 40),    Rgb(42, 170, 164),  Rgb(166, 124, 222), Rgb(206, 36, 48),
  };
  return colors;
}

MarbleSet BuildMarbleSet(eng::Scene& scene, eng::Transform* bowlSurface, GameObject* canvas, CameraManager* cameras) {
  MarbleSet set;
  set.config = MakeConfig();
  set.pouring = MakePouringConfig(nullptr);
  set.stiring = MakeStiringConfig();
  set.dipping = MakeDippingConfig();

  // Built inactive: the components wake up once every reference is in place.
  set.root = scene.CreateObject("MarblePainting");
  set.root->SetActive(false);
  set.liquid = bowlSurface ? bowlSurface->gameObject()->CreateChild(marble_set::kLiquid) : set.root->CreateChild(marble_set::kLiquid);
  set.liquid->transform().localPosition = {0.0f, 0.0015f, 0.0f};
  set.liquid->transform().localScale = glm::vec3(kLiquidScale);
  set.liquid->AddComponent<PouringSurfaceWaveView>()->waveAnimation =
      eng::AnimationCurve({{0, 0}, {0.2f, 3.0f}, {0.45f, -2.2f}, {0.7f, 1.1f}, {1.0f, 0.0f}});
  auto* surface = set.liquid->CreateChild("Surface");
  auto* surfaceRenderer = surface->AddComponent<eng::SkinnedMeshRenderer>();
  surfaceRenderer->SetSharedMesh(WaterDisc());
  surfaceRenderer->SetSharedMaterial(set.config->circleFluidsMaterial);
  surface->AddComponent<DippingFluidView>()->_renderer = surfaceRenderer;
  PouringToolView* tool = BuildPouringTool(set.liquid, set.pouring);
  StiringToolView* needle = BuildNeedle(set.liquid, set.stiring);
  set.finger = BuildFinger(set.liquid);
  set.liquid->SetActive(false);

  set.controller = set.root->AddComponent<MarblePaintingController>();
  set.controller->config = set.config;
  set.controller->liquid = set.liquid;
  set.controller->surfaceRenderer = surfaceRenderer;
  auto* pouring = set.root->AddComponent<PouringController>();
  pouring->config = set.pouring;
  pouring->tool = tool;
  auto* rings = set.root->AddComponent<CircleFluidsController>();
  rings->config = set.config;
  rings->pouringConfig = set.pouring;
  rings->fluidRenderer = surfaceRenderer;
  auto* stiring = set.root->AddComponent<StiringController>();
  stiring->config = set.stiring;
  stiring->tool = needle;
  set.root->AddComponent<DippingController>()->config = set.dipping;
  set.fluid = set.root->AddComponent<StableFluids::Fluid>();
  set.fluid->config = set.config;
  if (canvas) BuildWindows(set, canvas, pouring, stiring);
  set.root->SetActive(true);
  if (set.ui) set.ui->SetActive(true);

  // The salon bowl's own water would show through the finger's dent: the painted water takes
  // its place from the first pouring on.
  if (GameObject* bowl = scene.FindIncludingInactive("WaterBowl")) {
    if (eng::Transform* water = bowl->transform().Find("Water")) {
      GameObject* plain = water->gameObject();
      MarblePaintingController::StepStarted.Add(set.root, [plain](MarblePaintingSubState s) {
        if (s == MarblePaintingSubState::Pouring) plain->SetActive(false);
      });
    }
  }
  if (cameras) {
    MarblePaintingController::StepStarted.Add(set.root, [cameras](MarblePaintingSubState s) { cameras->OnStepStarted(s); });
    MarblePaintingController::StepFinished.Add(set.root, [cameras](MarblePaintingSubState s) { cameras->OnStepFinished(s); });
  }
  return set;
}

StartMarblePaintingStepButtonView* HangMarbleStartButton(eng::Button* button, GameObject* stencilPanel,
                                                          PlayPhasesControl* phases) {
  // No button means nothing to hang the view on, and the caller gets null back. The panel and the
  // phases are stored as given, null included.
  if (!button) return nullptr;
  auto* view = StepButton(button, MarblePaintingSubState::Pouring);
  view->stencilPanel = stencilPanel;
  view->_playPhasesControl = phases;
  return view;
}

void MarbleTheDecoratedNail(StencilStepHandler* step) {
  if (!step) return;
  MarblePaintingController::StepStarted.Add(step, [step](MarblePaintingSubState s) {
    // Chosen when the step starts and not when it is wired, because the nail in use may differ by
    // then: nailModel if it is active in the scene, otherwise usedNail.
    GameObject* nail = step->nailModel && step->nailModel->activeInHierarchy() ? step->nailModel : step->usedNail;
    // Other steps and a missing nail are ignored, and the check for an existing view keeps a
    // second pouring from adding another one to the same nail.
    if (s != MarblePaintingSubState::Pouring || !nail || nail->GetComponent<MarblePaintableNailView>()) return;
    // The nail's own renderer comes first; only without one are its children searched, inactive
    // ones included.
    eng::Renderer* renderer = nail->GetComponent<eng::Renderer>();
    if (!renderer) renderer = nail->GetComponentInChildren<eng::Renderer>(true);
    nail->AddComponent<MarblePaintableNailView>()->_renderer = renderer;
  });
}
