#include "content/painting/PaintingStep.h"

#include <algorithm>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/painting/PaintingTuning.h"
#include "content/painting/PolishColors.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "content/shaders/GameShaders.h"
#include "content/ui/UiKit.h"
#include "decoration/DecorationPathSlot.h"
#include "decoration/GradientToMaterialSampler.h"
#include "decoration/DragHint.h"
#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/LayeredNailStartButton.h"
#include "decoration/PaintableBlurFinishButton.h"
#include "decoration/PaintableBlurPanelView.h"
#include "decoration/PaintableBlurStepController.h"
#include "decoration/PaintableBlurToolView.h"
#include "decoration/PaintableBottleView.h"
#include "decoration/PaintableColorChangeButtonView.h"
#include "decoration/PaintableColorChangeLayoutView.h"
#include "decoration/PaintableController.h"
#include "decoration/PaintableFinishButtonView.h"
#include "decoration/PaintableNailView.h"
#include "decoration/PaintablePanelView.h"
#include "decoration/PaintableStartButtonView.h"
#include "decoration/PaintableStepController.h"
#include "decoration/PaintableToolView.h"
#include "decoration/PaintableUndoButtonView.h"
#include "decoration/PaintingNames.h"
#include "decoration/StencilStepHandler.h"
#include "decoration/StencilUiHandler.h"
#include "decoration/TextureRevealStepController.h"
#include "decoration/TextureRevealTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/ScreenPainter.h"
#include "engine/painting/SegmentPainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CameraManager.h"
#include "level/PlayPhasesControl.h"
#include "progress/Progress.h"

namespace {

using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using namespace ui::palette;
using namespace ui::anchor;

using namespace painting_tuning;

constexpr float kNailGrow = 1.02f;     // the painted nail a hair bigger than the decoration nail
constexpr float kNailLift = 0.0006f;   // and a hair above it (metres)

const eng::Color kBareNail = Rgb(255, 236, 238);

// The worked nail's size and frame, read from the decoration step's nail.
struct NailFrame {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // These sizes, 12 by 10 millimetres, stand when there is no nail or mesh to measure. The length
  // must stay above zero, because the track's scale is derived from it and the width is divided by
  // that scale.
  float length = 0.012f;
  float width = 0.01f;
};

NailFrame ReadNail(GameObject* standIn) {
  NailFrame f;
  if (!standIn) return f;
  f.position = standIn->transform().position();
  f.rotation = standIn->transform().rotation();
  if (auto* r = standIn->GetComponent<eng::MeshRenderer>(); r && r->mesh) {
    // The mesh's own bounds, with y along the nail and x across it. A scale on the object is not
    // counted. A flat or empty mesh leaves the defaults in place.
    const glm::vec3 size = r->mesh->bounds.size();
    if (size.y > 0.0f) f.length = size.y;
    if (size.x > 0.0f) f.width = size.x;
  }
  return f;
}

// The filed nail as the filing step hands it over: its frame and its filed size (the rough nail
// the filing starts from is larger; its blend shapes carry it to the filed outline).
NailFrame ReadFiledNail(GameObject& filed, const NailFrame& fallback) {
  NailFrame f = fallback;
  f.position = filed.transform().position();
  f.rotation = filed.transform().rotation();
  const glm::vec3 scale = filed.transform().lossyScale();
  glm::vec3 size(0.0f);
  if (auto* skinned = filed.GetComponent<eng::SkinnedMeshRenderer>(); skinned && skinned->sharedMesh()) {
    eng::Mesh baked;
    skinned->BakeMesh(baked);
    baked.RecalculateBounds();
    size = baked.bounds.size();
  } else if (auto* plain = filed.GetComponent<eng::MeshRenderer>(); plain && plain->mesh) {
    size = plain->mesh->bounds.size();
  }
  if (size.y > 0.0f) f.length = size.y * std::abs(scale.y);
  if (size.x > 0.0f) f.width = size.x * std::abs(scale.x);
  return f;
}

// The polish lies on the filed nail's own colour: its powder picture and colour.
void WearPowderOf(GameObject* filed, eng::Material& polish) {
  auto* renderer = filed ? filed->GetComponent<eng::Renderer>() : nullptr;
  const auto base = renderer ? renderer->sharedMaterial() : nullptr;
  if (!base) {
    polish.SetMainColor(kBareNail);
    polish.SetTexture("_BaseTex", nullptr);
    return;
  }
  polish.SetMainColor(base->color());
  polish.SetTexture("_BaseTex", base->GetTexture("_MainTex"));
}

// ---- The painted nail ----
GameObject* BuildNail(GameObject* parent, const NailFrame& nail, PaintingStep& step) {
  step.nailParent = parent->CreateChild("PaintableNailParent");
  GameObject* obj = step.nailParent->CreateChild("PaintableNail");
  obj->transform().SetPosition(nail.position + nail.rotation * glm::vec3(0.0f, 0.0f, -kNailLift));
  obj->transform().SetRotation(nail.rotation);
  auto polish = MakeGameMaterial(game_shaders::kWetPolish);
  polish->SetMainColor(kBareNail);
  const float length = nail.length * kNailGrow, width = nail.width * kNailGrow;
  auto* renderer = obj->AddComponent<eng::MeshRenderer>(
      MakeNailMesh(Progress::Instance().SelectedNailShape, length, width, HandModel::kNailCurvature), polish);
  auto* paint = obj->AddComponent<eng::PaintableTexture>();
  paint->useSharedMaterial = true;
  paint->clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
  paint->SetSize(kPaintTextureSize, kPaintTextureSize);
  obj->AddComponent<eng::PaintableMesh>();
  auto* view = obj->AddComponent<PaintableNailView>();
  view->polishMaterial = polish;
  view->undoStrokes = kUndoStrokes;
  step.nailView = view;
  return obj;
}

// The tools' track laid along a nail: z from its cuticle (0) to its tip (kTrackLength), +y out
// of its top. Answers the nail's width in track units.
float LayTrack(eng::Transform& track, const NailFrame& nail) {
  track.SetPosition(nail.position);
  track.SetRotation(nail.rotation * glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
  const float unit = nail.length / kTrackLength;
  track.localScale = glm::vec3(unit);
  return nail.width / unit;
}

// What follows the nail's width: how far the blur brush may stray sideways, and where the
// polish brush rests beside the nail.
void FitToolsToWidth(const PaintingStep& step, float widthUnits) {
  if (step.blurTool) step.blurTool->_horizontalBounds = {-widthUnits * 0.3f, widthUnits * 0.3f};
  if (GameObject* rest = step.controller ? step.controller->freePaintingTool : nullptr)
    rest->transform().localPosition = {widthUnits * 1.4f, 2.0f, kTrackLength * 0.45f};
}

// The painted nail and the tools' track take the shape, size, place and colour of the filed
// nail before the paint texture is made, so strokes run from its cuticle to its tip.
// Called once the step's pieces are built (it keeps a copy of their handles).
void FollowTheFiledNail(const PaintingStep& step, const NailFrame& standIn, StencilStepHandler* decoration) {
  GameObject* obj = step.nailView ? step.nailView->gameObject() : nullptr;
  if (!obj || !step.track) return;
  PaintableController::RequestPaintingTexture.Add(obj, [step, obj, standIn, decoration](int) {
    GameObject* filed = decoration ? decoration->nailModel : nullptr;
    const NailFrame frame = filed ? ReadFiledNail(*filed, standIn) : standIn;
    obj->transform().SetPosition(frame.position + frame.rotation * glm::vec3(0.0f, 0.0f, -kNailLift));
    obj->transform().SetRotation(frame.rotation);
    if (auto* renderer = obj->GetComponent<eng::MeshRenderer>()) {
      renderer->mesh = MakeNailMesh(Progress::Instance().SelectedNailShape, frame.length * kNailGrow,
                                    frame.width * kNailGrow, HandModel::kNailCurvature);
    }
    if (step.nailView && step.nailView->polishMaterial) WearPowderOf(filed, *step.nailView->polishMaterial);
    FitToolsToWidth(step, LayTrack(*step.track, frame));
  });
}

// ---- Tools ----
// Bristles standing on their tip (the tool's origin) along +y; blend shape 0 bends them sideways
// as they press on the nail.
std::shared_ptr<eng::Mesh> Bristles(float radius, float height) {
  auto mesh = eng::MeshBuilder::Cylinder(radius, height, 16);
  std::vector<glm::vec3> v = mesh->vertices();
  for (glm::vec3& p : v) {
    // The cylinder is centred on its origin. Raising it by half its height puts the tip at y = 0
    // and the top at y = height, which the taper and the bend below count on.
    p.y += height * 0.5f;
    // Tapered toward the tip.
    const float k = 0.45f + 0.55f * std::clamp(p.y / height, 0.0f, 1.0f);
    p.x *= k;
    p.z *= k;
  }
  mesh->SetVertices(v);
  mesh->RecalculateBounds();
  eng::BlendShape bend{"Bend", {}, {}, {}};
  for (const glm::vec3& p : v) {
    // 1 at the tip and 0 at the top, so the end held by the ferrule does not move. At height 1.2
    // the tip shifts by 0.72 along z and halfway up by 0.18; squaring makes the bristles curve
    // instead of leaning straight. One delta is added per vertex, in vertex order.
    const float low = 1.0f - std::clamp(p.y / height, 0.0f, 1.0f);
    bend.deltaVertices.push_back({0.0f, -height * 0.35f * low, height * 0.6f * low * low});
  }
  mesh->AddBlendShape(bend);
  return mesh;
}

// A polish brush in track units: bristles at the origin, the handle rising up and back.
eng::SkinnedMeshRenderer* BrushModel(GameObject* parent, const char* name, eng::Color handle, float scale) {
  GameObject* tool = parent->CreateChild(name);
  tool->transform().localScale = glm::vec3(scale);
  // The lean sits on a child of its own, so code that moves or turns the tool does not wipe it
  // out. It pivots at the origin, which keeps the bristle tip in place.
  GameObject* tilt = tool->CreateChild("Tilt");
  tilt->transform().SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
  GameObject* bristleObj = tilt->CreateChild("Bristles");
  auto* bristles = bristleObj->AddComponent<eng::SkinnedMeshRenderer>();
  bristles->SetSharedMesh(Bristles(0.35f, 1.2f));
  bristles->SetSharedMaterial(Props::Paint(Rgb(250, 238, 230), 0.5f));
  // The ferrule spans 1.1 to 1.9, so it overlaps the top 0.1 of the bristles and no gap shows.
  Props::Part(tilt, "Ferrule", eng::MeshBuilder::Cylinder(0.42f, 0.8f, 20), Props::Paint(Rgb(224, 224, 232), 0.9f, 0.9f),
              {0.0f, 1.5f, 0.0f});
  Props::Part(tilt, "Handle", SalonStageMeshes::Capsule(0.4f, 5.0f), Props::Paint(handle, 0.8f), {0.0f, 4.3f, 0.0f});
  // The bristles' renderer is returned because the tool views need it to reach the bend shape.
  return bristles;
}

// The position is local, so under the track or a tool it is in track units, not metres.
GameObject* Marker(GameObject* parent, const char* name, glm::vec3 at) {
  GameObject* m = parent->CreateChild(name);
  m->transform().localPosition = at;
  return m;
}

void BuildFreePaintingTool(GameObject* track, float nailWidthUnits, PaintingStep& step, eng::ScreenPainter* painter) {
  // The brush rests beside the nail and flies to each painted point.
  GameObject* rest = Marker(track, "BrushRest", {nailWidthUnits * 1.4f, 2.0f, kTrackLength * 0.45f});
  GameObject* toolRoot = rest->CreateChild(painting_step::kFreePaintingTool);
  auto* tip = BrushModel(toolRoot, "PolishBrush", Rgb(236, 96, 140), 1.0f);
  auto* view = toolRoot->AddComponent<PaintableToolView>();
  view->painter = painter;
  view->tipRenderer = tip;
  step.controller->freePaintingTool = rest;
  // Out of sight until a painting opens: the controller brings in the tool the level uses.
  rest->SetActive(false);
}

void BuildBlurTool(GameObject* track, float nailWidthUnits, PaintingStep& step) {
  GameObject* holder = track->CreateChild("BlurTool");
  GameObject* blurStep = holder->CreateChild(painting_step::kBlurStep);
  GameObject* tool = blurStep->CreateChild(painting_step::kBlurBrush);
  auto* tip = BrushModel(tool, "Brush", Rgb(150, 120, 220), 1.3f);
  auto* view = tool->AddComponent<PaintableBlurToolView>();
  view->brushTip = tip;
  view->blurRaycastStart = &Marker(tool, "RayStart", {0.0f, kMarkerReach, 0.0f})->transform();
  view->blurRaycastEnd = &Marker(tool, "RayEnd", {0.0f, -kMarkerReach, 0.0f})->transform();
  view->_horizontalBounds = {-nailWidthUnits * 0.3f, nailWidthUnits * 0.3f};
  view->_verticalBounds = {0.0f, kTrackLength};
  blurStep->SetActive(false);
  auto* blurSteps = step.root->AddComponent<PaintableBlurStepController>();
  blurSteps->blurStep = blurStep;
  step.blurTool = view;
  step.controller->Blurtool = holder;
}

void BuildStripeTool(GameObject* track, float nailWidthUnits, PaintingStep& step) {
  GameObject* holder = track->CreateChild("LayeredNailTool");
  // Each stripe takes its own lane across the nail: the lane moves, the tool runs along it.
  GameObject* lane = holder->CreateChild("StripeLane");
  GameObject* tool = lane->CreateChild(painting_step::kStripeTool);
  auto* tip = BrushModel(tool, "Brush", Rgb(255, 200, 70), 1.3f);
  auto* view = tool->AddComponent<LayeredNailPaintableTool>();
  view->tipRenderer = tip;
  view->blurRaycastStart = &Marker(tool, "RayStart", {0.0f, kMarkerReach, 0.0f})->transform();
  view->blurRaycastEnd = &Marker(tool, "RayEnd", {0.0f, -kMarkerReach, 0.0f})->transform();
  view->_horizontalBounds = {0.0f, 0.0f};
  view->_verticalBounds = {0.0f, kTrackLength};
  PaintableController* controller = step.controller;
  GameObject* nail = step.nailView ? step.nailView->gameObject() : nullptr;
  eng::Transform* along = &track->transform();
  PaintableController::OnColorChanged.Add(lane, [lane, controller, nail, along, nailWidthUnits] {
    // A third of the nail's width apart, on the nail the painting was handed.
    float width = nailWidthUnits;
    if (auto* r = nail ? nail->GetComponent<eng::MeshRenderer>() : nullptr; r && r->mesh && along->localScale.x > 0.0f)
      width = r->mesh->bounds.size().x / kNailGrow / along->localScale.x;
    const int stripe = std::clamp(controller->pickedColors() - 1, 0, 2);
    lane->transform().localPosition = {width / 3.0f * static_cast<float>(stripe - 1), 0.0f, 0.0f};
  });
  step.stripeTool = view;
  step.controller->layeredNailTool = holder;
  holder->SetActive(false);
}

eng::ParticleSystem* Splash(GameObject* parent) {
  GameObject* obj = parent->CreateChild("Splash");
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 40.0f;
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->startSpeed = {0.3f, 1.2f};
  ps->startLifetime = {0.3f, 0.7f};
  ps->startSize = {0.0008f, 0.002f};
  ps->startColor = kPink;
  // Both ends of the range are the same pink, so the random choice gives one colour until the
  // range is changed.
  ps->startColorMax = kPink;
  ps->randomBetweenColors = true;
  // In world space the drops stay where they were thrown while the tool moves on.
  ps->simulationSpace = eng::ParticleSystem::Space::World;
  ps->texture = SalonTextures::SoftGlow();
  ps->endSizeFactor = 0.4f;
  // The effect loops, so it would run from the start if the object were left on.
  obj->SetActive(false);
  return ps;
}

void BuildRevealTool(GameObject* track, PaintingStep& step) {
  GameObject* tool = track->CreateChild(painting_step::kRevealTool);
  BrushModel(tool, "Brush", Rgb(118, 205, 178), 1.3f);
  auto* view = tool->AddComponent<TextureRevealTool>();
  view->p2 = Marker(track, "RevealEnd", {0.0f, 0.0f, kRevealEnd});
  view->nailParent = step.nailParent;
  eng::ParticleSystem* splash = Splash(tool);
  view->splashColor = splash->gameObject();
  // A straight track: a sideways drift would keep the reveal short of the end.
  view->_horizontalBounds = {0.0f, 0.0f};
  view->_verticalBounds = {kRevealEnd, kTrackLength};
  tool->SetActive(false);
  step.revealTool = view;

  auto* reveal = step.root->AddComponent<TextureRevealStepController>();
  reveal->revealTool = tool;
  reveal->nailParent = step.nailParent;
  reveal->revalMaterial = MakeGameMaterial(game_shaders::kGradientReveal);
  reveal->revalMaterial->SetMainColor(kBareNail);
  reveal->splashColor = {splash};
  step.reveal = reveal;
}

// ---- The painting controller and its painters ----
void BuildController(GameObject* parent, GameObject* nail, PaintingStep& step) {
  step.controllerObject = parent->CreateChild(painting_step::kController);
  auto* brush = step.controllerObject->AddComponent<eng::PaintBrush>();
  brush->brush.space = eng::BrushSpace::Uv;
  brush->brush.blurKernel = kBlurKernel;
  auto* screen = step.controllerObject->AddComponent<eng::ScreenPainter>();
  screen->targets = {nail->GetComponent<eng::PaintableMesh>()};
  auto* segment = step.controllerObject->AddComponent<eng::SegmentPainter>();
  segment->mode = eng::SegmentPainter::Mode::Raycast;
  segment->targets = {nail->GetComponent<eng::PaintableMesh>()};
  step.controller = step.controllerObject->AddComponent<PaintableController>();
  step.controllerObject->SetActive(false);
}

// The button template may be null, which happens when there is no screen to build it on. The
// colours and brush sizes are filled in all the same.
std::shared_ptr<PaintableConfig> MakeConfig(GameObject* buttonTemplate) {
  auto config = std::make_shared<PaintableConfig>();
  config->colorChangeButtonPrefab = buttonTemplate;
  config->availableColors = polish_colors::All();
  // The same size that BuildNail gave the nail's paint texture.
  config->renderTextureSize = kPaintTextureSize;
  config->paintRadius = kPaintRadius;
  config->paintHardness = kPaintHardness;
  config->blurRadius = kBlurRadius;
  config->blurHardness = kBlurHardness;
  config->stripeRadius = kStripeRadius;
  config->undoStrokes = kUndoStrokes;
  return config;
}

void BuildBottle(GameObject* paintStep, const NailFrame& nail) {
  // The bottle stands on the table to the right of the hand, in the first colour.
  const glm::vec3 side = nail.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  GameObject* bottle = Props::PolishBottle(paintStep, {}, polish_colors::All().front()->color, 0.8f);
  // The sideways 7 centimetres follow the nail's own x axis, while the drop to the table and the
  // small push along z are in world axes. The bottle therefore ends at the same height below the
  // nail whichever way the nail is turned.
  bottle->transform().SetPosition(nail.position + side * 0.07f + glm::vec3(0.0f, -SalonProps::kHandRestHeight - 0.01f, 0.02f));
  auto* view = bottle->AddComponent<PaintableBottleView>();
  // Without a part named "Body" the view simply gets no renderer here.
  if (eng::Transform* body = bottle->transform().Find("Body")) view->_renderer = body->gameObject()->GetComponent<eng::Renderer>();
}

// ---- Screen ----
GameObject* BuildColorButtonTemplate(GameObject* holder) {
  eng::Image* back = ui::Panel(holder, "ColorButton", {kCenter, {118, 150}, {}}, kWhite, 26.0f);
  auto* button = back->gameObject()->AddComponent<eng::Button>();
  (void)button;
  eng::Image* picture = ui::Panel(back->gameObject(), "Bottle", {kCenter, {90, 120}, {}}, kWhite, 0.0f);
  picture->raycastTarget = false;
  auto* view = back->gameObject()->AddComponent<PaintableColorChangeButtonView>();
  view->bottleImage = picture;
  // The loaded colour: a ring round its button.
  eng::Image* ring = ui::Panel(back->gameObject(), "Selected", {kCenter, {118, 150}, {}}, kPink, 26.0f);
  ring->raycastTarget = false;
  ring->gameObject()->transform().SetAsFirstSibling();
  eng::Image* inner = ui::Panel(ring->gameObject(), "Inner", {kCenter, {104, 136}, {}}, kWhite, 20.0f);
  inner->raycastTarget = false;
  ring->gameObject()->SetActive(false);
  view->selectedMark = ring->gameObject();
  back->gameObject()->SetActive(false);
  return back->gameObject();
}

eng::GameObject* Marker3(GameObject* row, int i) {
  eng::Image* ring = ui::Circle(row, "Step" + std::to_string(i + 1), {kCenter, {80, 80}, {}}, kBarBack);
  ui::Circle(ring->gameObject(), "Current", {kCenter, {50, 50}, {}}, kPink)->gameObject()->SetActive(i == 0);
  ui::Circle(ring->gameObject(), painting_step::kStepDone, {kCenter, {50, 50}, {}}, kMint)->gameObject()->SetActive(false);
  return ring->gameObject();
}

void BuildPaintingPanel(GameObject* screenRoot, PaintingStep& step) {
  step.panel = ui::Stretched(screenRoot, "PaintingPanel");
  auto* group = step.panel->AddComponent<eng::CanvasGroup>();
  step.panel->AddComponent<PaintablePanelView>()->_canvasGroup = group;

  // The title sits in a band of its own above the two rows of bottles.
  eng::Image* card = ui::Panel(step.panel, painting_step::kColorCanvas, {kBottom, {1000, 420}, {0, 200}}, kCard, 56.0f);
  eng::Text* title = ui::LocalizedLabel(card->gameObject(), "Title", "paint_pick_color", 44, kPlum, {kTop, {900, 60}, {0, -40}}, true);
  title->alignment = eng::TextAnchor::MiddleCenter;
  title->raycastTarget = false;
  step.colorButtons = ui::Rect(card->gameObject()->CreateChild("ColorButtons"), {kBottom, {980, 316}, {0, 174}})->gameObject();
  auto* grid = step.colorButtons->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = {118, 150};
  grid->spacing = {14, 16};
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 7;
  grid->childAlignment = eng::TextAnchor::MiddleCenter;
  step.colorButtons->AddComponent<PaintableColorChangeLayoutView>();
  step.controller->colorCanvas = card->gameObject();

  eng::Button* finish = ui::Button(step.panel, painting_step::kFinish, "paint_finish", {kBottom, {340, 130}, {150, 640}}, kMint, true, 56);
  finish->gameObject()->AddComponent<PaintableFinishButtonView>()->_button = finish;
  step.btnFinish = finish->gameObject();
  step.controller->btn_finish = step.btnFinish;
  eng::Button* undo = ui::Button(step.panel, painting_step::kUndo, "paint_undo", {kBottom, {240, 130}, {-190, 640}}, kLavender, true, 48);
  undo->gameObject()->AddComponent<PaintableUndoButtonView>()->_button = undo;
  step.btnUndo = undo->gameObject();
  step.controller->btn_undo = step.btnUndo;

  // The three stripe markers of a master class, under the phase dots.
  // The starter shows the row and the controller marks and hides its three entries: one object.
  GameObject* row = ui::Rect(screenRoot->CreateChild(painting_step::kColorSteps), {kTop, {420, 100}, {0, -400}})->gameObject();
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->spacing = 40.0f;
  layout->childAlignment = eng::TextAnchor::MiddleCenter;
  for (int i = 0; i < 3; ++i) Marker3(row, i);
  step.colorStep = row;
  step.controller->colorStep = row;
  row->SetActive(false);
}

void BuildBlurPanel(GameObject* screenRoot, PaintingStep& step) {
  step.blurPanel = ui::Stretched(screenRoot, "BlurPanel");
  auto* group = step.blurPanel->AddComponent<eng::CanvasGroup>();
  step.blurPanel->AddComponent<PaintableBlurPanelView>()->_canvasGroup = group;
  eng::Button* done = ui::Button(step.blurPanel, "btn_blurFinish", "paint_finish", {kBottom, {340, 130}, {0, 260}}, kMint, true, 56);
  done->gameObject()->AddComponent<PaintableBlurFinishButton>()->_button = done;
  // Kept in the step so that the button can be reached without searching the panel.
  step.btnBlurFinish = done->gameObject();
  eng::Text* hint = ui::LocalizedLabel(step.blurPanel, "BlurHint", "paint_blur_hint", 48, kPlum, {kBottom, {900, 90}, {0, 440}}, true);
  hint->alignment = eng::TextAnchor::MiddleCenter;
  hint->raycastTarget = false;
  // Left shown (the closed panel is clear) so its text is in the player's language before the
  // first blur pass brings it up.
  if (auto* blurSteps = step.root->GetComponent<PaintableBlurStepController>()) blurSteps->handTutorial = hint->gameObject();
}

// The words of the free painting, stripe and reveal steps on how to drag, as the blur step shows
// its own: each shows when its tool comes out (the stripe tool's again for every stripe) and goes
// at the first drag.
eng::GameObject* DragHintLabel(GameObject* screenRoot, const char* name, const char* key,
                               const ui::Place& place = {kBottom, {900, 90}, {0, 440}}) {
  eng::Text* hint = ui::LocalizedLabel(screenRoot, name, key, 48, kPlum, place, true);
  hint->alignment = eng::TextAnchor::MiddleCenter;
  hint->raycastTarget = false;
  hint->gameObject()->SetActive(false);
  return hint->gameObject();
}

void BuildDragHints(GameObject* screenRoot, PaintingStep& step) {
  // The free painting's colours stay open below the nail: its words sit above it.
  if (GameObject* rest = step.controller->freePaintingTool) {
    rest->AddComponent<DragHint>()->hint = DragHintLabel(screenRoot, "PaintHint", "paint_brush_hint", {kTop, {900, 90}, {0, -330}});
  }
  if (step.stripeTool) {
    auto* stripe = step.stripeTool->gameObject()->AddComponent<DragHint>();
    stripe->hint = DragHintLabel(screenRoot, "StripeHint", "paint_stripe_hint");
    // The tool is out while the colours are picked: the words wait for the stripe's colour.
    stripe->showOnEnable = false;
    PaintableController::RequestShowPaint.Add(stripe, [stripe] { stripe->Ask(); });
  }
  if (step.revealTool) {
    step.revealTool->gameObject()->AddComponent<DragHint>()->hint = DragHintLabel(screenRoot, "RevealHint", "paint_reveal_hint");
  }
}

void HangOnDecorationScreen(const PaintingStepPlace& place, PaintingStep& step) {
  StencilUiHandler* screen = place.decorationUi;
  // With no decoration screen there is nothing to start from, so neither the button nor the
  // layered-nail listener is set up.
  if (!screen) return;
  if (eng::Button* button = screen->btn_freePainting) {
    step.btnFreePainting = button->gameObject();
    step.startButton = button->gameObject()->AddComponent<PaintableStartButtonView>();
    step.startButton->_button = button;
    step.startButton->_playPhasesControl = place.phases;
    step.startButton->paintableController = step.controllerObject;
    step.startButton->stencilPanel = place.decorationPanel;
    if (screen->freePaintingSlot) {
      // The slot is optional: without it the button still works, but is not attached to a place on
      // the decoration path.
      if (auto* slot = screen->freePaintingSlot->GetComponent<DecorationPathSlot>()) slot->Attach(step.startButton);
    }
  } else {
    eng::Debug::LogWarning("ZP_DEBUG:: the decoration screen has no free-painting button");
  }
  // Copied out for the same reason as in the stripe tool: the listener outlives the local step.
  // The layered start must already be set, so this function is called after it is created.
  LayeredNailStartButton* starter = step.layeredStart;
  StencilUiHandler::OpenLayeredNailRequested.Add(step.root, [starter] { starter->OpenLayeredNail(); });
}

void WireCameras(const PaintingStepPlace& place) {
  CameraManager* cameras = place.cameras;
  // Cameras are optional; without them painting runs and the view just stays where it is.
  if (!cameras) return;
  PaintableController::RequestPaintingStart.Add(cameras, [cameras] { cameras->OnPaintingStarted(); });
  PaintableController::RequestBluringStart.Add(cameras, [cameras] { cameras->OnBluringStarted(); });
}

// The paint step: the bottle, which waits for the first colour on a master class.
void BuildPaintStep(PaintingStep& step, const NailFrame& nail) {
  GameObject* paintStep = step.root->CreateChild("PaintStep");
  BuildBottle(paintStep, nail);
  paintStep->SetActive(false);
  // The controller goes on the root, since the paint step it is to show has just been switched
  // off.
  step.root->AddComponent<PaintableStepController>()->paintStep = paintStep;
}

}  // namespace

PaintingStep BuildPaintingStep(const PaintingStepPlace& place) {
  PaintingStep step;
  if (!place.decorationStep) {
    eng::Debug::LogWarning("ZP_DEBUG:: no decoration step to put the polish painting in");
    return step;
  }
  const NailFrame nail = ReadNail(place.standInNail);
  step.root = place.decorationStep->CreateChild("PaintingStep");
  auto* decoration = place.decorationStep->GetComponent<StencilStepHandler>();
  GameObject* nailObj = BuildNail(step.root, nail, step);
  if (decoration) decoration->designNail = nailObj;
  BuildController(step.root, nailObj, step);

  // The track along the stand-in nail until the filed nail is handed over.
  GameObject* track = step.root->CreateChild(painting_step::kTrack);
  step.track = &track->transform();
  const float widthUnits = LayTrack(track->transform(), nail);

  BuildFreePaintingTool(track, widthUnits, step, step.controllerObject->GetComponent<eng::ScreenPainter>());
  BuildBlurTool(track, widthUnits, step);
  BuildStripeTool(track, widthUnits, step);
  BuildRevealTool(track, step);
  BuildPaintStep(step, nail);

  GameObject* templates = step.root->CreateChild("Templates");
  templates->SetActive(false);
  if (place.screenRoot) {
    GameObject* buttonTemplate = BuildColorButtonTemplate(ui::Stretched(place.screenRoot, "PaintingTemplates"));
    buttonTemplate->transform().parent()->gameObject()->SetActive(false);
    step.controller->config = MakeConfig(buttonTemplate);
    BuildPaintingPanel(place.screenRoot, step);
    BuildBlurPanel(place.screenRoot, step);
    BuildDragHints(place.screenRoot, step);
  } else {
    step.controller->config = MakeConfig(nullptr);
  }
  step.layeredStart = step.root->AddComponent<LayeredNailStartButton>();
  step.layeredStart->_playPhasesControl = place.phases;
  step.layeredStart->stencilPanel = place.decorationPanel;
  step.layeredStart->colorStep = step.colorStep;
  step.layeredStart->paintableController = step.controllerObject;
  HangOnDecorationScreen(place, step);
  WireCameras(place);
  FollowTheFiledNail(step, nail, decoration);
  return step;
}
