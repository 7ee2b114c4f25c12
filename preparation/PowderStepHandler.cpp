#include "preparation/PowderStepHandler.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderingUiHandler.h"
#include "preparation/PreparationNames.h"
#include "progress/Progress.h"

namespace {

constexpr float kTinMetallic = 0.01f;
constexpr float kTinGlossiness = 0.519f;

// A skinned renderer wins over a plain mesh renderer when the object has both; null means there is
// nothing to dress.
eng::Renderer* RendererOf(eng::GameObject* object) {
  if (!object) return nullptr;
  if (auto* skinned = object->GetComponentInChildren<eng::SkinnedMeshRenderer>(true)) return skinned;
  return object->GetComponentInChildren<eng::MeshRenderer>(true);
}

// Without a renderer or a material the object keeps the look it has, so a failed load needs no
// handling by the caller.
void Dress(eng::GameObject* object, const std::shared_ptr<eng::Material>& material) {
  if (eng::Renderer* renderer = RendererOf(object); renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

void PowderStepHandler::Awake() {
  // The start positions are taken once here, before the step moves anything, because OnEnable puts
  // the parts back to them.
  if (brush) brush_startPos = brush->localPosition;
  if (tool) tool_startPos = tool->localPosition;
  if (marker) marker_startPos = marker->localPosition;
  movement_period = 3.0f;
  if (!vibration) vibration = HapticsManager::Find();
}

void PowderStepHandler::OnEnable() {
  for (eng::GameObject* sparkle : glitter) {
    if (sparkle) sparkle->SetActive(false);
  }
  if (tool) tool->localPosition = tool_startPos;
  if (brush) brush->localPosition = brush_startPos;
  if (marker) marker->localPosition = marker_startPos;
  DressSticker();
  if (tutorialLoop) tutorialLoop->SetActive(false);
  // The choice and the dip are seen in the work view; the brushing up close.
  if (closeView) closeView->SetActive(false);
  movement_periodCntr = 0.0f;
  isPowderSelected = false;
  moveMachineOut = false;
  if (avoidTouchPanel) avoidTouchPanel->SetActive(true);
  // A new level opens with the brush away from the tin.
  if (auto* animator = GetComponent<eng::Animator>()) {
    animator->SetBool(preparation_animation::kPowderIn, false);
    animator->SetBool(preparation_animation::kStickerOut, false);
  }
}

void PowderStepHandler::DressSticker() {
  if (!sticker) return;
  const int selected = Progress::Instance().SelectedSticker();
  // The saved selection counts from 1, so 3 picks enum value 2; 0 or a negative value falls back
  // to the first sticker.
  const std::string path = std::string(kStickerMatsPath) + ToString(static_cast<Sticker>(selected > 0 ? selected - 1 : 0));
  auto look = runtime().assets().Load<eng::Material>(path);
  // The sticker wears its own copy, which keeps later changes to it away from the loaded material.
  if (look) Dress(sticker, std::make_shared<eng::Material>(*look));
}

void PowderStepHandler::OnAnimationEvent(std::string_view function) {
  if (function == preparation_animation::kActivatePowderUi) {
    ActivatePowderUi();
  } else if (function == preparation_animation::kPowderDipped) {
    PowderDipped();
  } else if (function == preparation_animation::kActivateMainPowder) {
    ActivateMainPowder();
  }
}

void PowderStepHandler::ActivatePowderUi() {
  // The powder has already been taken for this nail: nothing to choose again.
  if (isPowderSelected) return;
  Impact(false);
  Progress& progress = Progress::Instance();
  if (progress.GlobalLevel() > 1) {
    if (!_powderUiHandler) return;
    // An ordinary second level goes straight to the powders and uses the shape already held by
    // Progress. A VIP level or any later one starts with the shapes, and choosing a shape opens
    // the powder panel.
    if (!progress.IS_VIP_LEVEL() && progress.GlobalLevel() == 2) {
      _powderUiHandler->OpenPowderPanel();
    } else {
      _powderUiHandler->OpenNailPanel();
    }
    return;
  }
  // The very first customer: no choice, the nail is made as she asks.
  const CustomerRequest request = progress.GetNextCustomerRequest();
  SpawnPowderNail(request.powder, request.nailShape, false);
  // The shape is stored in Progress because SelectPowder and ReportDoneForDevelopment read it from
  // there.
  progress.SelectedNailShape = request.nailShape;
}

void PowderStepHandler::SpawnPowderNail(Powder powder, NailShape nailShape, bool glow) {
  eng::Assets& assets = runtime().assets();
  eng::Scene* scene = gameObject()->scene();
  auto outline = assets.Load<eng::Prefab>(std::string(kOutlinePath) + ToString(nailShape));
  auto blob = assets.Load<eng::Prefab>(std::string(kPowderPath) + ToString(nailShape));
  if (!blob || !blob->root()) {
    eng::Debug::LogError(std::string("PowderStepHandler: no blob for the nail shape ") + ToString(nailShape));
    return;
  }
  if (nailOutline) eng::Destroy(nailOutline);
  nailOutline = outline && outline->root() ? scene->Instantiate(*outline->root(), &transform()) : nullptr;
  if (nailOutline && nailParent) {
    // The guide lies where the blob will, in the nail's own frame.
    nailOutline->transform().SetPosition(nailParent->position());
    nailOutline->transform().SetRotation(nailParent->rotation());
    nailOutline->transform().localScale = nailParent->localScale;
  }
  selectedNailShape = nailShape;
  RemoveUsedNail();

  eng::GameObject* blobObject = scene->Instantiate(*blob->root(), nailParent);
  mainPowder = blobObject->GetComponent<ManipulateNailBlob>();
  nailMaterial = assets.Load<eng::Material>(std::string(glow ? kGlowColorPath : kPowderColorPath) + ToString(powder));
  Dress(blobObject, nailMaterial);
  Dress(tinPowder, nailMaterial);
  DressTin(powder);
  if (mainPowder) {
    mainPowder->_marker = marker;
    mainPowder->_brush = brush;
    mainPowder->_toolRaycastPoint = toolRayCast;
  }
  blobObject->SetActive(false);

  // The bead the brush carries: the same shape, without shaping.
  tempPowder = scene->Instantiate(*blob->root(), tempPowderHolder);
  if (auto* shaper = tempPowder->GetComponent<ManipulateNailBlob>()) tempPowder->Detach(shaper);
  if (auto* collider = tempPowder->GetComponent<eng::MeshCollider>()) tempPowder->Detach(collider);
  Dress(tempPowder, nailMaterial);
  tempPowder->transform().localPosition = glm::vec3(0.0f);
  if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool(preparation_animation::kPowderIn, true);
  eng::Debug::Log(std::string("ZP_DEBUG:: Powdering: ") + ToString(nailShape) + " nail with " + ToString(powder) +
                  (glow ? " (glowing)" : ""));
}

void PowderStepHandler::DressTin(Powder powder) {
  // The tin's body is tinted like the powder but never glows.
  auto plain = runtime().assets().Load<eng::Material>(std::string(kPowderColorPath) + ToString(powder));
  if (!plain || !tinSides) return;
  // The two values are set on a copy, since the loaded material may be the same one the blob wears
  // when it does not glow.
  auto body = std::make_shared<eng::Material>(*plain);
  body->SetFloat("_Metallic", kTinMetallic);
  body->SetFloat("_Glossiness", kTinGlossiness);
  Dress(tinSides, body);
}

// Setting isPowderSelected makes a later ActivatePowderUi event return at once instead of opening
// a panel again.
void PowderStepHandler::PowderDipped() {
  Impact(true);
  PlaySound();
  isPowderSelected = true;
}

// Hands the step over to the player: the blob becomes visible and ready, the touch blocker goes
// away, and the hint and the close view appear. Without a spawned blob the rest of the hand-over
// still happens.
void PowderStepHandler::ActivateMainPowder() {
  if (mainPowder) {
    mainPowder->gameObject()->SetActive(true);
    mainPowder->IS_READY_FOR_POWDER = true;
  }
  if (marker) marker->gameObject()->SetActive(true);
  // The bead has left the brush.
  if (tempPowder) tempPowder->SetActive(false);
  Impact(true);
  PlaySound();
  if (avoidTouchPanel) avoidTouchPanel->SetActive(false);
  if (tutorialLoop) tutorialLoop->SetActive(true);
  if (closeView) closeView->SetActive(true);
}

void PowderStepHandler::ShowGlitterEffect() { StartCoroutine(GlitterSequence()); }

eng::Coroutine PowderStepHandler::GlitterSequence() {
  // Oval nails get four sparkles, coffin nails five, the others six.
  int count = 6;
  if (selectedNailShape == NailShape::Oval) count = 4;
  if (selectedNailShape == NailShape::Coffin) count = 5;
  for (int i = 0; i < count; ++i) {
    // There is no wait before the first sparkle, so six of them take five gaps, 1 second in all.
    // An empty slot still uses up its gap.
    if (i > 0) co_await eng::WaitForSeconds{kGlitterGap};
    // The count must not exceed the size of the glitter array, which is 6.
    if (glitter[i]) glitter[i]->SetActive(true);
  }
}

void PowderStepHandler::Update() {
  if (moveMachineOut) MoveOut(time().deltaTime);
}

void PowderStepHandler::MoveOut(float dt) {
  if (brush) {
    if (auto* skinned = brush->gameObject()->GetComponentInChildren<eng::SkinnedMeshRenderer>(true)) {
      // The brush's first blend shape is released for as long as the slide lasts.
      skinned->SetBlendShapeWeight(0, 0.0f);
    }
  }
  movement_periodCntr += dt;
  // The rotation turns the step into the tool's own negative X direction. At 10 units a second for
  // about 3 seconds it travels roughly 30 units, whatever the frame rate.
  if (tool) tool->localPosition -= tool->localRotation * glm::vec3(kMoveOutSpeed * dt, 0.0f, 0.0f);
  // The frame that passes the limit has already moved the tool; the timer is then cleared so the
  // next slide gets its full time.
  if (movement_periodCntr > movement_period) {
    movement_periodCntr = 0.0f;
    moveMachineOut = false;
  }
  // The guide goes on the first frame of the slide, and the null pointer makes the later frames
  // skip this.
  if (nailOutline) {
    eng::Destroy(nailOutline);
    nailOutline = nullptr;
  }
}

// tempPowder tells whether a nail was spawned: while it is null, nothing under nailParent is
// touched. Otherwise the first child there is taken as the old blob.
void PowderStepHandler::RemoveUsedNail() {
  if (!tempPowder) return;
  if (nailParent && nailParent->childCount() > 0) eng::Destroy(nailParent->GetChild(0)->gameObject());
  eng::Destroy(tempPowder);
  tempPowder = nullptr;
  mainPowder = nullptr;
}

void PowderStepHandler::ReportDoneForDevelopment() {
  isPowderSelected = true;
  if (!mainPowder) SpawnPowderNail(Powder::Peach, Progress::Instance().SelectedNailShape, false);
  // The spawn can fail for want of a prefab, so the pointer is checked again before it is used.
  if (!mainPowder) return;
  mainPowder->gameObject()->SetActive(true);
  mainPowder->IS_READY_FOR_POWDER = true;
  mainPowder->ShapeEvenlyTo(1.0f);
}

void PowderStepHandler::PlaySound() const {
  if (!Progress::Instance().SoundStatus() || !audioClip) return;
  if (AudioController* audio = AudioController::instance()) audio->PlayAudio(audioClip);
}

void PowderStepHandler::Impact(bool heavy) const {
  if (!vibration) return;
  if (heavy) {
    vibration->HeavyImpact();
  } else {
    vibration->MediumImpact();
  }
}

