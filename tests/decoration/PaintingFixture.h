/*
 * Builds one ready-made scene per PaintingScene and hands its parts to the tests as plain
 * pointers. The constructor sets the level flags first, then makes the nail, then the painters and
 * controller that point at the nail's mesh, then the config and markers, and subscribes the
 * recorder last. The controller's object is left inactive, so a test calls Activate to start it.
 * From then on the controller's static events run through the recorder's handlers into events, in
 * the order they are raised. Tests read the outcome through Count, shown, textureSize and the
 * scene pointers.
 */
#pragma once
// A small painting scene for the polish painting tests: a nail under a camera, the painting
// controller with its painters and brush, its markers and tools as plain objects, the nail view,
// the colour row and a bottle; and a recorder of the controller's outgoing events in order.
#include <memory>
#include <string>
#include <vector>

#include "content/hand/NailPlateBuilder.h"
#include "decoration/PaintableColorChangeButtonView.h"
#include "decoration/PaintableColorChangeLayoutView.h"
#include "decoration/PaintableController.h"
#include "decoration/PaintableNailView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/ScreenPainter.h"
#include "engine/painting/SegmentPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "progress/Progress.h"

namespace painting_test {

inline eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// Each colour gets a bottle material of its own, so a change to one bottle cannot show on another.
// The name ends up in the recorded text, for example "RequestColorChange:Red".
inline std::shared_ptr<PaintableColorConfig> Colour(const char* name, eng::Color c) {
  auto colour = std::make_shared<PaintableColorConfig>();
  colour->name = name;
  colour->color = c;
  colour->bottleMaterial = std::make_shared<eng::Material>("Standard");
  return colour;
}

struct PaintingScene {
  explicit PaintingScene(bool layered = false) : rt(Quiet()) {
    // Progress is a single instance that outlives the scene, so both flags are written even when
    // layered is false; otherwise a value from an earlier test would carry over.
    Progress::Instance().SetIS_LayeredNails_LEVEL(layered);
    Progress::Instance().SetIS_VIP_LEVEL(layered);
    auto* cam = rt.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0.0f, 0.7f, -5.0f};
    cam->AddComponent<eng::Camera>();

    nail = rt.scene().CreateObject("Nail");
    nail->AddComponent<eng::MeshRenderer>(NailPlateBuilder::Build(), std::make_shared<eng::Material>("Standard"));
    paint = nail->AddComponent<eng::PaintableTexture>();
    paint->useSharedMaterial = true;
    nail->AddComponent<eng::PaintableMesh>();
    nailView = nail->AddComponent<PaintableNailView>();

    controllerObject = rt.scene().CreateObject("PaintableController");
    brush = controllerObject->AddComponent<eng::PaintBrush>();
    brush->brush.space = eng::BrushSpace::Uv;
    screen = controllerObject->AddComponent<eng::ScreenPainter>();
    screen->readPointer = false;
    // Both painters take the mesh component added to the nail above, so the nail has to be
    // complete before the controller's object is built.
    screen->targets = {nail->GetComponent<eng::PaintableMesh>()};
    segment = controllerObject->AddComponent<eng::SegmentPainter>();
    segment->targets = {nail->GetComponent<eng::PaintableMesh>()};
    controller = controllerObject->AddComponent<PaintableController>();

    auto config = std::make_shared<PaintableConfig>();
    buttonTemplate = rt.scene().CreateObject("ColorButtonTemplate");
    buttonTemplate->AddComponent<PaintableColorChangeButtonView>();
    // The template is there to be copied, so it is kept inactive and is not a live button itself.
    buttonTemplate->SetActive(false);
    config->colorChangeButtonPrefab = buttonTemplate;
    config->availableColors = {Colour("Red", {1, 0, 0, 1}), Colour("Green", {0, 1, 0, 1}), Colour("Blue", {0, 0, 1, 1})};
    controller->config = config;

    colorStep = rt.scene().CreateObject("ColorSteps");
    // There is one entry per colour, and the child order matters because shown looks children up
    // by index: 0 is Current, 1 is Done. At the start entry 0 has Current on, and the other five
    // markers are off.
    for (int i = 0; i < 3; ++i) {
      auto* entry = colorStep->CreateChild("Step" + std::to_string(i));
      entry->CreateChild("Current")->SetActive(i == 0);
      entry->CreateChild("Done")->SetActive(false);
    }
    controller->colorStep = colorStep;
    controller->colorCanvas = rt.scene().CreateObject("ColorCanvas");
    controller->layeredNailTool = rt.scene().CreateObject("LayeredNailTool");
    controller->freePaintingTool = rt.scene().CreateObject("FreePaintingTool");
    controller->Blurtool = rt.scene().CreateObject("BlurTool");
    controller->btn_finish = rt.scene().CreateObject("btn_finish");
    row = rt.scene().CreateObject("ColorButtons")->AddComponent<PaintableColorChangeLayoutView>();

    // Subscribing before the first frame means that nothing raised during that frame is missed.
    Record();
    // Switched off before any frame has run, so the first frame sets up the rest of the scene
    // without the controller.
    controllerObject->SetActive(false);
    rt.RunFrames(1);
  }

  // Shows the controller's object, as the start buttons do.
  void Activate() {
    controllerObject->SetActive(true);
    // One frame lets work that waits for the next update happen before the test looks. The events
    // list is not cleared here, so counts run from construction.
    rt.RunFrames(1);
  }

  // Valid indices are 0 to 2 (Red, Green, Blue) and are not checked. The config keeps ownership of
  // the colour.
  const PaintableColorConfig* colour(int i) const { return controller->config->availableColors[i].get(); }
  bool shown(int entry, int child) const {
    // Reads the marker's own flag, whatever the state of its parents: shown(0, 0) is true in a new
    // scene and shown(0, 1) is false.
    return colorStep->transform().GetChild(entry)->GetChild(child)->gameObject()->activeSelf();
  }
  // Compares the whole text, so a colour change is counted with its name:
  // "RequestColorChange:Red", not "RequestColorChange".
  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

  void Record() {
    recorder = rt.scene().CreateObject("Recorder");
    // Makes a handler for an event without arguments. It keeps the bare pointer to the name, so
    // pass string literals, and it keeps this, so the scene must stay at one address.
    auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
    PaintableController::RequestPaintingTexture.Add(recorder, [this](int size) {
      events.push_back("RequestPaintingTexture");
      // Holds the size of the latest request; 0 means that none has come yet.
      textureSize = size;
    });
    PaintableController::RequestPaintingStart.Add(recorder, note("RequestPaintingStart"));
    PaintableController::RequestPaintingFinish.Add(recorder, note("RequestPaintingFinish"));
    PaintableController::RequestColorChange.Add(recorder, [this](const PaintableColorConfig* c) {
      events.push_back("RequestColorChange:" + c->name);
    });
    PaintableController::RequestShowPaint.Add(recorder, note("RequestShowPaint"));
    PaintableController::RequestBluringStart.Add(recorder, note("RequestBluringStart"));
    PaintableController::RequestBluringFinish.Add(recorder, note("RequestBluringFinish"));
    PaintableController::RequestRevealStart.Add(recorder, note("RequestRevealStart"));
    PaintableController::RequestRevealFinish.Add(recorder, note("RequestRevealFinish"));
    PaintableController::RequestPickColor.Add(recorder, [this](eng::Color) { events.push_back("RequestPickColor"); });
    PaintableController::StepFinished.Add(recorder, note("StepFinished"));
    PaintableController::OnColorChanged.Add(recorder, note("OnColorChanged"));
    PaintableController::RequestColorChangeButtonSpawn.Add(
        recorder, [this](eng::GameObject*, const PaintableColorConfig*) { events.push_back("Spawn"); });
  }

  // Declared first, so it is built before the objects that live in it and destroyed after the
  // other members. The pointers below do not own what they point to.
  eng::Runtime rt;
  eng::GameObject* nail = nullptr;
  eng::PaintableTexture* paint = nullptr;
  PaintableNailView* nailView = nullptr;
  eng::GameObject* controllerObject = nullptr;
  eng::PaintBrush* brush = nullptr;
  eng::ScreenPainter* screen = nullptr;
  eng::SegmentPainter* segment = nullptr;
  PaintableController* controller = nullptr;
  eng::GameObject* buttonTemplate = nullptr;
  eng::GameObject* colorStep = nullptr;
  PaintableColorChangeLayoutView* row = nullptr;
  eng::GameObject* recorder = nullptr;
  std::vector<std::string> events;
  int textureSize = 0;
};

}  // namespace painting_test
