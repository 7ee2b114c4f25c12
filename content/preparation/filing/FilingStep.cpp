#include "content/preparation/filing/FilingStep.h"

#include "content/hand/HandModel.h"
#include "content/play/PlaySet.h"
#include "content/preparation/filing/FilingNails.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "content/ui/UiKit.h"
#include "decoration/StencilStepHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/PlayScreenNames.h"
#include "preparation/FilingSystem.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PreparationNames.h"

namespace {

using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// The file is modelled in millimetres and scaled down to the hand's metres.
constexpr float kMillimetre = 0.001f;

// The file: a long board on its edge, grit on both faces and a coloured core that takes the
// equipped file's look. Its length runs along its forward axis.
void BuildFile(FilingSystem& system, GameObject* step) {
  GameObject* tool = step->CreateChild(filing_step::kTool);
  tool->transform().localScale = glm::vec3(kMillimetre);
  GameObject* body = tool->CreateChild("FilingToolBody");
  Props::Part(body, "Core", Meshes::RoundedBox({1.6f, 12.0f, 78.0f}, 0.6f), Props::Paint(Rgb(172, 140, 232), 0.3f),
              {0.0f, 0.0f, 8.0f});
  for (float side : {-1.0f, 1.0f}) {
    Props::Part(body, side < 0 ? "GritLeft" : "GritRight", Meshes::RoundedBox({0.5f, 11.0f, 70.0f}, 0.2f),
                Props::Paint(Rgb(246, 232, 206), 0.05f), {side * 0.95f, 0.0f, 8.0f});
  }
  system.filingTool = tool;
  system.filingTool_child = body;
}

// Fine white dust puffing off the side being filed, while the file moves.
GameObject* Dust(GameObject* parent, const char* name, glm::vec3 at) {
  GameObject* obj = parent->CreateChild(name);
  obj->transform().SetPosition(at);
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 60.0f;
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.003f;
  ps->startSpeed = {0.01f, 0.04f};
  ps->startLifetime = {0.3f, 0.7f};
  ps->startSize = {0.0008f, 0.0022f};
  ps->startColor = Rgb(255, 250, 246, 230);
  ps->startColorMax = Rgb(240, 226, 222, 200);
  ps->randomBetweenColors = true;
  ps->gravityModifier = 0.004f;
  ps->endSizeFactor = 0.5f;
  ps->texture = SalonTextures::Sparkle();
  obj->SetActive(false);
  return obj;
}

// The tap-and-hold hint above the filing screen's card: a pulsing ring and a line of text.
GameObject* BuildHint(GameObject* panel) {
  GameObject* hint = ui::Stretched(panel, "tapAndHold");
  eng::Image* ring = ui::Circle(hint, "Finger", {{0.5f, 0.0f}, {130, 130}, {0, 560}}, ui::palette::kPink);
  ring->raycastTarget = false;
  eng::Text* text = ui::LocalizedLabel(hint, "Text", "filing_tap_hold", 54, ui::palette::kPlum, {{0.5f, 0.0f}, {900, 80}, {0, 450}}, true);
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return hint;
}

}  // namespace

void BuildFilingStep(PlaySet& set, const HandModel& hand) {
  const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
  const float length = finger.nailLength * FilingNails::kExtension;
  const float width = finger.nailWidth * FilingNails::kWiden;
  FilingNails::Register(eng::Runtime::Current().assets(), length, width);

  set.filingStep = set.root->CreateChild("FilingStep");
  auto* system = set.filingStep->AddComponent<FilingSystem>();
  set.filingSystem = system;
  BuildFile(*system, set.filingStep);

  // The filing nail sits where the natural nail is, a hair above it, and goes with the finger.
  eng::Transform& nail = finger.nail->transform();
  GameObject* holder = finger.joints[2]->CreateChild("FilingNailHolder");
  holder->transform().localPosition = nail.localPosition + nail.localRotation * glm::vec3(0.0f, 0.0f, -0.0006f);
  holder->transform().localRotation = nail.localRotation;
  system->nailHolder = &holder->transform();

  eng::Transform& h = holder->transform();
  system->particleEffect1 = Dust(set.filingStep, "DustRight", h.TransformPoint({width * 0.55f, length * 0.5f, -0.002f}));
  system->particleEffect2 = Dust(set.filingStep, "DustLeft", h.TransformPoint({-width * 0.55f, length * 0.5f, -0.002f}));
  system->particleEffect3 = Dust(set.filingStep, "DustTip", h.TransformPoint({0.0f, length * 1.05f, -0.002f}));
  system->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/File");
  set.filingStep->SetActive(false);
}

void WireFilingStep(const PlaySet& set, GameObject* filingPanel, CameraManager* cameras) {
  FilingSystem* system = set.filingSystem;
  if (!system) return;
  system->cameraManager = cameras;
  if (set.powderingStep) system->powderStepHandler = set.powderingStep->GetComponent<PowderStepHandler>();
  system->stencilStepHandler = set.stencilStepHandler;
  if (set.stencilStepHandler && system->nailHolder) {
    // The filed nail keeps its place on the finger while the decoration step shows it.
    GameObject* parent = set.stencilStep->CreateChild("FiledNailParent");
    parent->transform().SetPosition(system->nailHolder->position());
    parent->transform().SetRotation(system->nailHolder->rotation());
    set.stencilStepHandler->nailParent = &parent->transform();
  }
  if (!filingPanel) return;
  if (eng::Transform* filler = filingPanel->transform().FindDeep(play_screen::kProgressFiller)) {
    system->progress_fill = filler->gameObject()->GetComponent<eng::Image>();
  }
  system->tapAndHold = BuildHint(filingPanel);
}
