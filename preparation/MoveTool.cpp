#include "preparation/MoveTool.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "framework/InputManager.h"
#include "framework/ToolDragPlane.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PreparationNames.h"

namespace {

// An empty or reversed range gives 0 instead of dividing by zero.
float Between(float value, float lo, float hi) { return hi > lo ? eng::mathf::Clamp01((value - lo) / (hi - lo)) : 0.0f; }

}  // namespace

void MoveTool::Awake() {
  _transformCached = &transform();
  InputManager::MouseDragged.Add(this, &MoveTool::OnDraged);
  InputManager::MouseDragStarted.Add(this, &MoveTool::OnDragStarted);
  ManipulateNailBlob::Spawned.Add(this, &MoveTool::OnPowderingStarted);
  ManipulateNailBlob::Finished.Add(this, &MoveTool::OnPowderingFinished);
}

void MoveTool::OnEnable() { _currentPosition = transform().localPosition; }

void MoveTool::OnDraged(glm::vec2 delta) {
  if (_finished || !gameObject()->activeInHierarchy()) return;
  Move(ToolDragPlane::LocalDeltaOfDrag(runtime().input(), transform(), delta, {0.0f, 1.0f, 0.0f}, dragPoint));
}

void MoveTool::Move(glm::vec3 localDelta) {
  if (_finished || !gameObject()->activeInHierarchy()) return;
  _currentPosition.x = std::clamp(_currentPosition.x + localDelta.x * _sensitivity, _horizontalBounds.x, _horizontalBounds.y);
  _currentPosition.z = std::clamp(_currentPosition.z + localDelta.z * _sensitivity, _verticalBounds.x, _verticalBounds.y);
}

void MoveTool::Update() {
  if (_finished) return;
  const float far = Between(_currentPosition.z, _verticalBounds.x, _verticalBounds.y);
  _currentPosition.y = _baseHeight - _moveDownAmount * far;
  NormalizedPositionChanged.Invoke(
      {Between(_currentPosition.x, _horizontalBounds.x, _horizontalBounds.y), far});
  _transformCached->localPosition = _currentPosition;
}

void MoveTool::OnDragStarted(glm::vec2) {
  if (!tutorialLoop) return;
  if (auto* animator = tutorialLoop->GetComponent<eng::Animator>()) animator->SetBool(preparation_animation::kFadeOut, true);
}
