#include "marble/StiringController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/HapticsManager.h"
#include "framework/ToolDragPlane.h"
#include "marble/MarblePaintingController.h"
#include "marble/StiringToolView.h"

void StiringController::Awake() {
  if (!vibration) vibration = HapticsManager::Find();
  MarblePaintingController::StepStarted.Add(this, &StiringController::OnStepStarted);
  MarblePaintingController::StepFinished.Add(this, &StiringController::OnStepFinished);
  if (tool) tool->gameObject()->SetActive(false);
}

void StiringController::OnStepStarted(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Stiring) return;
  _canStir = true;
  if (tool) tool->gameObject()->SetActive(true);
  if (tutorialHand3) tutorialHand3->SetActive(true);
}

void StiringController::OnStepFinished(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Stiring) return;
  _canStir = false;
  if (tool) tool->gameObject()->SetActive(false);
  if (tutorialHand3) tutorialHand3->SetActive(false);
}

void StiringController::Update() {
  if (!_canStir || !config) return;
  const eng::Input& input = runtime().input();
  if (input.GetMouseButtonDown()) {
    _previousMousePosition = input.mousePosition();
    if (tutorialHand3) tutorialHand3->SetActive(false);
  }
  const bool held = input.GetMouseButton();
  if (held) MoveNeedle(input.mousePosition());
  LowerNeedle(held);
}

void StiringController::MoveNeedle(glm::vec2 pointer) {
  // The needle slides on the water, under the finger as the camera shows it.
  const glm::vec3 d = tool ? ToolDragPlane::LocalDelta(tool->transform(), _previousMousePosition, pointer) : glm::vec3(0.0f);
  const float limit = config->moveLimit;
  glm::vec3& p = _currentStiringPosition;
  p.x = std::clamp(p.x + d.x * config->moveSpeedX, -limit, limit);
  p.z = std::clamp(p.z + d.z * config->moveSpeedY, -limit, limit);
  const float distance = glm::length(p);
  if (distance > config->moveMaxDistance && distance > 0.0f) p *= config->moveMaxDistance / distance;
  _previousMousePosition = pointer;
  StiringWorldPositionChanged.Invoke(p);
  const float u = limit > 0.0f ? (p.x + limit) / (2.0f * limit) : 0.5f;
  const float v = limit > 0.0f ? (p.z + limit) / (2.0f * limit) : 0.5f;
  StiringNormalizedPositionChanged.Invoke(glm::vec2(u - 0.5f, v - 0.5f));
  if (!isVibrating) {
    isVibrating = true;
    StartCoroutine(Pulse());
  }
}

eng::Coroutine StiringController::Pulse() {
  if (isVibrating && vibration) vibration->LightImpact();
  co_await eng::WaitForSeconds{kPulseInterval};
  isVibrating = false;
}

void StiringController::LowerNeedle(bool held) {
  const float delay = std::max(config->stiringStartDelay, 1e-4f);
  // Raising runs twice as fast as lowering: 0.165 s against 0.33 s by default.
  _stiringTimer = std::clamp(_stiringTimer + time().deltaTime / delay * (held ? 1.0f : -2.0f), 0.0f, 1.0f);
  StiringStartingChanged.Invoke(_stiringTimer);
  // The exact comparison works because clamp returns the bound itself.
  if (!_isStiring && _stiringTimer == 1.0f) {
    _isStiring = true;
    StiringStarted.Invoke();
  } else if (_isStiring && _stiringTimer < 1.0f) {
    _isStiring = false;
    StiringFinished.Invoke();
  }
}
