#include "preparation/FilingSystem.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/AudioController.h"
#include "framework/CameraManager.h"
#include "framework/FiledNailReceiver.h"
#include "framework/HapticsManager.h"
#include "framework/InputManager.h"
#include "preparation/FilingNailData.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PreparationNames.h"
#include "progress/Progress.h"
#include "services/ZephManager.h"

namespace {
// The file's oscillation and base travel speed, set the first time the step runs.
constexpr float kMovementPeriod = 0.1f;
// Also drives the rub in Oscillate, so changing it alters both the travel along the stroke and the
// length of the rub.
constexpr float kMovementSpeed = 30.0f;
// How close to the stroke's end the file stops travelling.
constexpr float kArrivedDistance = 0.001f;
}  // namespace

void FilingSystem::Awake() {
  // The music rule holds for the whole life of the step, shown or not.
  ZephManager::OnPauseGameMusic().Add(this, &FilingSystem::OnMusicPaused);
}

void FilingSystem::Start() {
  movement_period = kMovementPeriod;
  movement_speed = kMovementSpeed;
  vibration = HapticsManager::Find();
}

void FilingSystem::OnEnable() {
  if (InputManager* input = InputManager::inst()) {
    input->OnClickCallback.Add(this, &FilingSystem::StartMove);
    input->OnDragCallback.Add(this, &FilingSystem::Move);
    input->OnClickEndCallback.Add(this, &FilingSystem::EndMove);
  }
  if (!cameraManager) cameraManager = CameraManager::Find();
  // Must come before SetupPass, which reads the stroke points from the new nail's data.
  CreateFilingNail();
  filing_step = 0;
  SetupPass();
  // Filing is allowed only once this timer has run.
  Invoke("DelayFiling", kStartDelay, [this] { DelayFiling(); });
  FILING_DONE = false;
  if (filingTool) filingTool->SetActive(true);
  if (tapAndHold) tapAndHold->SetActive(true);
  if (progress_fill) progress_fill->fillAmount = 0.0f;
  ApplyFilerLook();
  isFilerMoving = false;
}

void FilingSystem::OnDisable() {
  filesItself = false;
  if (InputManager* input = InputManager::inst()) {
    input->OnClickCallback.Remove(this, &FilingSystem::StartMove);
    input->OnDragCallback.Remove(this, &FilingSystem::Move);
    input->OnClickEndCallback.Remove(this, &FilingSystem::EndMove);
  }
  isFilerMoving = false;
  // Timers stop with the step, so a pending tap would never clear its flag.
  isVibrating = false;
}

void FilingSystem::CreateFilingNail() {
  const std::string shape = ToString(Progress::Instance().SelectedNailShape);
  // A nail left from a level that ended early goes first.
  if (nail) eng::Destroy(nail);
  auto prefab = runtime().assets().Load<eng::Prefab>(kNailTemplateFolder + shape);
  if (!prefab || !prefab->root()) {
    eng::Debug::LogWarning("Filing: no filing nail for shape " + shape + "; the step has nothing to file");
    nail = nullptr;
    skinnedMeshRenderer = nullptr;
    return;
  }
  nail = gameObject()->scene()->Instantiate(*prefab->root(), nailHolder);
  FilingNailData* data = nailData();
  skinnedMeshRenderer = data ? data->skinnedMeshRenderer : nullptr;
  if (skinnedMeshRenderer) {
    std::shared_ptr<eng::Material> powder = powderStepHandler ? powderStepHandler->nailMaterial : nullptr;
    if (powder) {
      // The powder step's material object itself is used, not a copy, so the nail carries on with
      // the look it got there.
      skinnedMeshRenderer->SetSharedMaterial(powder);
    } else {
      eng::Debug::Log("Filing: no powder material from the powdering step; the nail keeps its acrylic look");
    }
  }
  // This value divides the travel speed, so zero, a negative number or missing data falls back to
  // 1.
  filingSpeed = data && data->filingSpeed > 0.0f ? data->filingSpeed : 1.0f;
  Invoke("PlayHaptics", kStartDelay, [this] { PlayHaptics(); });
}

void FilingSystem::ApplyFilerLook() {
  isFilerMoving = false;
  if (!filingTool_child) return;
  const int selected = Progress::Instance().SelectedFiler();
  // Saved file ids count from 1 and the enum from 0, so id 1 gives index 0. The last index
  // accepted is that of FilingH.
  const int index = selected - 1;
  if (index < 0 || index >= static_cast<int>(Filing::FilingH) + 1) {
    eng::Debug::LogWarning("Filing: selected file " + std::to_string(selected) + " is not a file; keeping its look");
    return;
  }
  auto look = runtime().assets().Load<eng::Material>(kFilerMaterialFolder + std::string(ToString(static_cast<Filing>(index))));
  if (!look) return;
  auto* renderer = filingTool_child->GetComponentInChildren<eng::Renderer>(true);
  // The renderer gets its own copy, so later changes to its material do not reach the loaded one.
  if (renderer) renderer->SetSharedMaterial(std::make_shared<eng::Material>(*look));
}

FilingNailData* FilingSystem::nailData() const { return nail ? nail->GetComponent<FilingNailData>() : nullptr; }

// Held to 1..3, so data asking for 5 passes gives 3 and 0 gives 1. It also gives 1 without a nail,
// which keeps the division in the progress bar valid.
int FilingSystem::totalPasses() const {
  const FilingNailData* data = nailData();
  return data ? std::clamp(data->total_filingPositions, 1, FilingNailData::kMaxPasses) : 1;
}

// Chooses the stroke for filing_step; a step beyond the nail's pass count breaks out of the switch
// and finishes. With two passes, steps 0 and 1 run and step 2 ends the filing.
void FilingSystem::SetupPass() {
  FilingNailData* data = nailData();
  if (!data) {
    FinishFiling();
    return;
  }
  switch (filing_step) {
    case 0:
      startPos = data->startPosR;
      endPos = data->endPosR;
      if (cameraManager) cameraManager->FilingCamera1();
      ResetForPass();
      return;
    case 1:
      if (totalPasses() <= 1) break;
      startPos = data->startPosL;
      endPos = data->endPosL;
      if (cameraManager) cameraManager->FilingCamera2();
      ResetForPass();
      return;
    case 2:
      if (totalPasses() < 3) break;
      startPos = data->startPosU;
      endPos = data->endPosU;
      // No camera call here: the third pass keeps the view of the second.
      ResetForPass();
      return;
    default:
      break;
  }
  FinishFiling();
}

void FilingSystem::ResetForPass() {
  if (filingTool && startPos) {
    filingTool->transform().SetPosition(startPos->position());
    filingTool->transform().SetRotation(startPos->rotation());
  }
  // Clears the offset the rub left on the child, so the new stroke starts exactly at its marker.
  if (filingTool_child) filingTool_child->transform().localPosition = glm::vec3(0.0f);
  blendWeight = 0.0f;
  HideAllDust();
  // The update that ended the last pass must not also start this one.
  Invoke("ActivateFiling", 0.0f, [this] { ActivateFiling(); });
}

// The nail itself stays in place here, because MoveToNextStep still needs its mesh.
void FilingSystem::FinishFiling() {
  StopFilingSound();
  HideAllDust();
  if (filingTool) filingTool->SetActive(false);
  if (cameraManager) cameraManager->EndFiling();
  SetMarkerOut(true);
  FILING_DONE = true;
}

// The rasp starts with the file's first movement (Move), not on the press: before the finger
// moves the fixed step stops any sound again, so a sound started here would only stutter.
void FilingSystem::StartMove(glm::vec2) {
  if (!enableFiling) return;
  if (tapAndHold) tapAndHold->SetActive(false);
}

void FilingSystem::Move(glm::vec2) {
  isFilerMoving = true;
  // Only while the file really works: between passes (and while filing waits to be allowed)
  // every fixed step stops the sound again, and starting it on every drag would stutter.
  if (!SoundPlaying() && enableFiling && !filingDone) PlayFilingSound();
}

void FilingSystem::EndMove(glm::vec2) {
  isFilerMoving = false;
  StopFilingSound();
}

void FilingSystem::OnMusicPaused(bool paused) {
  // Only the end of a pause matters: it blocks filing for a moment, and DelayFiling then opens it
  // again. The moving flag is cleared both times, so another drag event is needed to go on.
  if (paused) return;
  isFilerMoving = false;
  enableFiling = false;
  Invoke("DelayFiling", kMusicResumeDelay, [this] { DelayFiling(); });
}

void FilingSystem::Update() {
  if (!runtime().input().GetMouseButtonDown() || !enableFiling) return;
  if (tapAndHold) tapAndHold->SetActive(false);
}

void FilingSystem::FixedUpdate() {
  const float dt = time().fixedDeltaTime;
  if (!((isFilerMoving || filesItself) && !filingDone && enableFiling)) {
    ShowDust(filing_step, false);
    if (SoundPlaying()) StopFilingSound();
    return;
  }
  ShowDust(filing_step, true);
  movement_periodCntr += dt;
  if (blendWeight <= kFullWeight) {
    FileOneUpdate(dt);
    return;
  }
  filingDone = true;
  ++filing_step;
  SetupPass();
}

void FilingSystem::FileOneUpdate(float dt) {
  // Growth is a fixed amount per physics step, not scaled by dt, so changing the fixed time step
  // changes how long a pass takes.
  blendWeight += blendWeight <= kSlowHalf ? kSlowStep : kFastStep;
  // Finished passes count as whole parts. Halfway through the second of three passes this is (0.5
  // + 1) / 3 = 0.5.
  if (progress_fill) progress_fill->fillAmount = (blendWeight / kFullWeight + filing_step) / totalPasses();
  // Each pass has its own blend shape, so the result of earlier passes stays on the nail.
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(filing_step, blendWeight);
  if (filingTool && endPos) {
    eng::Transform& tool = filingTool->transform();
    const glm::vec3 target = endPos->position();
    if (glm::length(tool.position() - target) > kArrivedDistance) {
      // With filingSpeed 2 and a 0.02 s step, the file moves 30 / 2 * 0.02 = 0.3 units. Arriving
      // does not end the pass; only the blend weight does.
      tool.SetPosition(eng::mathf::MoveTowards(tool.position(), target, movement_speed / filingSpeed * dt));
    }
  }
  if (!isVibrating) StartLightHaptic();
  Oscillate(dt);
}

// The file's body rubs back and forth along its length; it is modelled in millimetres, so one
// step of the oscillation is a few millimetres on the nail.
void FilingSystem::Oscillate(float dt) {
  if (filingTool_child) {
    const float step = movement_speed * dt * (movingUp ? 1.0f : -1.0f);
    filingTool_child->transform().localPosition += glm::vec3(0.0f, 0.0f, step);
  }
  // The direction flips after about 0.1 s of filing, which at speed 30 makes each rub about 3
  // local units long. FixedUpdate advances the counter only while filing.
  if (movement_periodCntr > movement_period) {
    movement_periodCntr = 0.0f;
    movingUp = !movingUp;
  }
}

void FilingSystem::StartLightHaptic() {
  // Limits the taps to one per kHapticPeriod, since FileOneUpdate asks on every fixed step.
  isVibrating = true;
  if (enableFiling && vibration) vibration->LightImpact();
  // Cleared whatever happened, or a tap missed once would silence the file for good.
  Invoke("Vibrating", kHapticPeriod, [this] { isVibrating = false; });
}

void FilingSystem::PlayHaptics() {
  if (vibration) vibration->HeavyImpact();
}

void FilingSystem::DelayFiling() {
  enableFiling = true;
  isFilerMoving = false;
}

void FilingSystem::ActivateFiling() { filingDone = false; }

eng::GameObject* FilingSystem::DustOf(int pass) const {
  switch (pass) {
    case 0: return particleEffect1;
    case 1: return particleEffect2;
    case 2: return particleEffect3;
    // After a third pass filing_step is 3, and the idle branch of FixedUpdate still asks for its
    // dust; null makes that a no-op.
    default: return nullptr;
  }
}

void FilingSystem::ShowDust(int pass, bool shown) {
  eng::GameObject* dust = DustOf(pass);
  // Called on every fixed step, so the object is touched only when its state really changes.
  if (dust && dust->activeSelf() != shown) dust->SetActive(shown);
}

void FilingSystem::HideAllDust() {
  for (int pass = 0; pass < FilingNailData::kMaxPasses; ++pass) ShowDust(pass, false);
}

void FilingSystem::SetMarkerOut(bool out) {
  FilingNailData* data = nailData();
  eng::Animator* animator = data && data->marker ? data->marker->GetComponent<eng::Animator>() : nullptr;
  if (animator) animator->SetBool(preparation_animation::kMarkerOut, out);
}

void FilingSystem::PlayFilingSound() {
  if (AudioController* audio = AudioController::instance()) audio->PlayAudio(audioClip);
}

void FilingSystem::StopFilingSound() {
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
}

bool FilingSystem::SoundPlaying() const {
  AudioController* audio = AudioController::instance();
  return audio && audio->IsPlaying();
}

void FilingSystem::MoveToNextStep() {
  if (!nail) return;
  SetMarkerOut(false);
  if (stencilStepHandler && skinnedMeshRenderer) stencilStepHandler->TakeFiledNail(skinnedMeshRenderer->gameObject());
  eng::Destroy(nail);
  nail = nullptr;
  skinnedMeshRenderer = nullptr;
}

