#include "decoration/StencilBrushPainter.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "decoration/StencilPeelView.h"
#include "decoration/StencilStepHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "framework/InputManager.h"
#include "framework/ToolDragPlane.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "progress/Progress.h"

// The hidden share falls in a straight line between the two limits: at progress 0.29 it is 1 -
// 0.26 / 0.52 = 0.5.
float StencilBrushPainter::DissolveAmount(float stencilProgress) {
  const float d = 1.0f - (stencilProgress - _stencilStartProgress) / (_stencilEndProgress - _stencilStartProgress);
  return std::clamp(d, 0.0f, 1.0f);
}

void StencilBrushPainter::Awake() { vibration = HapticsManager::Find(); }

void StencilBrushPainter::OnEnable() {
  InputManager::MouseDragStarted.Add(this, &StencilBrushPainter::OnMouseDragStarted);
  InputManager::MouseDragged.Add(this, &StencilBrushPainter::OnMouseDragged);
  InputManager::MouseDragEnded.Add(this, &StencilBrushPainter::OnMouseDragSEnded);
  StencilPeelView::Finished.Add(this, &StencilBrushPainter::OnStencilPeeled);
  SetTipBend(0.0f);
  _stencilProgress = 0.0f;
  _stencilDone = false;
  _pressing = false;
  _pressingAmount = 0.0f;
  _animatorDelayTimer = _animatorDelayTime;
  _onLine = false;
  _nailRenderer = _stencilStepHandler && _stencilStepHandler->nailModel
                      ? _stencilStepHandler->nailModel->GetComponent<eng::Renderer>()
                      : nullptr;
  _isAutocompleting = false;
  isVibrating = false;
  ProgressChanged.Invoke(0.0f);
}

void StencilBrushPainter::OnDisable() {
  InputManager::MouseDragStarted.Remove(this, &StencilBrushPainter::OnMouseDragStarted);
  InputManager::MouseDragged.Remove(this, &StencilBrushPainter::OnMouseDragged);
  InputManager::MouseDragEnded.Remove(this, &StencilBrushPainter::OnMouseDragSEnded);
  StencilPeelView::Finished.Remove(this, &StencilBrushPainter::OnStencilPeeled);
}

void StencilBrushPainter::Update() {
  if (_stencilDone) return;
  const float dt = time().deltaTime;
  // The rig's entry animation plays first; the brush keeps still in it.
  if (_animatorDelayTimer >= 0.0f) {
    _animatorDelayTimer -= dt;
    transform().localPosition = glm::vec3(0.0f);
    // No colour has come in yet: the bar shows so, not where the last level's stroke left it.
    ProgressNormalizedChanged.Invoke(0.0f);
    return;
  }
  if (_stencilProgress >= _autocompleteAmount) {
    _isAutocompleting = true;
    RaiseProgress(std::min(1.0f, _stencilProgress + dt * _autocompleteSpeed));
  }
  const float pressTarget = _pressing ? 1.0f : 0.0f;
  const float step = _pressingSpeed * dt;
  _pressingAmount = std::clamp(_pressingAmount + std::clamp(pressTarget - _pressingAmount, -step, step), 0.0f, 1.0f);
  SetTipBend(_pressingAmount * 100.0f);

  const float height = _heightIdle + (_heightPressing - _heightIdle) * _pressingAmount;
  const float pastColour = std::clamp((_stencilProgress - _stencilEndProgress) / (1.0f - _stencilEndProgress), 0.0f, 1.0f);
  _currentPosition = glm::mix(_startPosition, _endPosition, _stencilProgress) + _heightAxis * height +
                     _liftPastColour * glm::smoothstep(0.0f, 1.0f, pastColour);
  if (!_onLine) {
    _entryLeft = transform().position() - _currentPosition;
    _onLine = true;
  }
  _entryLeft *= 1.0f - std::min(1.0f, dt * _movementSpeed);
  transform().SetPosition(_currentPosition + _entryLeft);

  Dissolve();
  if (_stencilProgress >= 1.0f) FinishStroke();
}

void StencilBrushPainter::Dissolve() {
  const float d = DissolveAmount(_stencilProgress);
  // The colour layer is expected in the second material slot; a nail without one is skipped.
  if (_nailRenderer && _nailRenderer->sharedMaterials().size() > 1 && _nailRenderer->sharedMaterials()[1]) {
    _nailRenderer->sharedMaterials()[1]->SetFloat("_Amount", d);
  }
  // On VIP levels the stencil's own colour layer stays hidden: only the nail takes the colour.
  eng::GameObject* stencil = _stencilStepHandler ? _stencilStepHandler->newSelectedSTencil : nullptr;
  if (stencil && !Progress::Instance().IS_VIP_LEVEL()) {
    auto* renderer = stencil->GetComponent<eng::Renderer>();
    if (renderer && renderer->sharedMaterials().size() > 1 && renderer->sharedMaterials()[1]) {
      renderer->sharedMaterials()[1]->SetFloat("_Amount", d);
    }
  }
  ProgressNormalizedChanged.Invoke(1.0f - d);
}

void StencilBrushPainter::FinishStroke() {
  // Stencil index 0 counts as no pattern, so such a stroke ends without a peel.
  const bool patterned = Progress::Instance().IsStencilStep() && _stencilStepHandler &&
                         _stencilStepHandler->selectedStencilIndex != 0;
  if (patterned) {
    PaintingFinished.Invoke();
    // Stops Update and further drags; without it the progress, still at 1, would raise
    // PaintingFinished again on the next frame.
    _stencilDone = true;
    transform().localPosition = glm::vec3(0.0f);
    Show(_stencilStepHandler->tutorialHand, true);
    if (_bottleAnimator) _bottleAnimator->SetTrigger("Hide");
  } else {
    OnStencilPeeled();
  }
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
}

void StencilBrushPainter::RaiseProgress(float value) {
  // The maximum keeps the progress from falling, so a drag with negative y leaves it where it is,
  // though the event is still raised.
  _stencilProgress = std::max(_stencilProgress, std::clamp(value, 0.0f, 1.0f));
  ProgressChanged.Invoke(_stencilProgress);
}

void StencilBrushPainter::SetTipBend(float weight) {
  eng::GameObject* tip = _stencilStepHandler ? _stencilStepHandler->brushTip : nullptr;
  auto* renderer = tip ? tip->GetComponent<eng::SkinnedMeshRenderer>() : nullptr;
  if (renderer && renderer->blendShapeCount() > 0) renderer->SetBlendShapeWeight(0, weight);
}

float StencilBrushPainter::ViewSensitivity() const {
  const eng::Camera* camera = eng::Camera::main();
  const glm::vec3 track = _endPosition - _startPosition;
  const float length2 = glm::dot(track, track);
  const float height = static_cast<float>(runtime().input().screenHeight());
  if (!camera || length2 < 1e-12f || height <= 0.0f) return _sensitivity;
  // A short drag down from the middle of the line, on the plane the brush slides in (the
  // nail's, its parent's z), measured along the line.
  constexpr float kProbe = 0.1f;
  const glm::vec2 from(camera->WorldToScreenPoint(glm::mix(_startPosition, _endPosition, 0.5f)));
  const glm::vec2 to = from - glm::vec2(0.0f, kProbe * height);
  const glm::vec3 local = ToolDragPlane::LocalDelta(*camera, transform(), from, to, {0.0f, 0.0f, 1.0f});
  const eng::Transform* frame = transform().parent();
  const glm::vec3 world = frame ? glm::vec3(frame->localToWorldMatrix() * glm::vec4(local, 0.0f)) : local;
  const float along = glm::dot(world, track) / length2 / kProbe;
  return along > 1e-4f ? along : _sensitivity;
}

void StencilBrushPainter::OnMouseDragStarted(glm::vec2) {
  if (_sensitivityFromView) _sensitivity = ViewSensitivity();
  // The bristles sound for as long as the finger strokes, however long that is.
  if (AudioController* audio = AudioController::instance()) audio->PlayAudioLoop(audioClip);
  if (_stencilStepHandler) Show(_stencilStepHandler->tutorialHand, false);
  _pressing = true;
}

void StencilBrushPainter::OnMouseDragged(glm::vec2 dragVector) {
  if (_isAutocompleting || _stencilDone) return;
  RaiseProgress(_stencilProgress + dragVector.y * _sensitivity);
  Pulse();
}

void StencilBrushPainter::OnMouseDragSEnded(glm::vec2) {
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
  _pressing = false;
}

// Reached through the peel view's event after a patterned stroke, or directly from FinishStroke
// after a plain one.
void StencilBrushPainter::OnStencilPeeled() {
  if (AudioController* audio = AudioController::instance()) audio->StopAudio();
  StencilStepHandler* step = _stencilStepHandler;
  if (!step) return;
  // The step outlives the brush rig, which PaintDone hides: it removes the stencil a second later.
  step->DestroyCurrentStencilLater(1.0f);
  Show(step->tutorialHand, false);
  step->PaintDone();
}

// Drags may arrive more often than pulses should: calls are dropped until HapticPulse lowers the
// flag after its 0.075 s wait.
void StencilBrushPainter::Pulse() {
  if (isVibrating) return;
  isVibrating = true;
  StartCoroutine(HapticPulse());
}

eng::Coroutine StencilBrushPainter::HapticPulse() {
  if (isVibrating && vibration) vibration->LightImpact();
  co_await eng::WaitForSeconds{kHapticPeriod};
  isVibrating = false;
}

