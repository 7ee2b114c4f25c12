/*
 * Turns drag deltas into the tool's local position and keeps that position near its bounds. Drag
 * events only add to _currentPosition; once a frame Update contains it, derives the height from Z,
 * broadcasts the normalised position and writes the transform last. The blob's spawn and finish
 * events switch _finished, which stops both the drags and the frame update.
 */
#include "preparation/MoveTool.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "framework/InputManager.h"
#include "preparation/ManipulateNailBlob.h"

namespace {

// Pulls one coordinate back inside [lo, hi]: never more than the overshoot outside, and eased
// back in when it is outside at all.
float Contain(float value, float lo, float hi, float overshoot, float ease) {
  if (value < lo - overshoot) {
    value = lo - overshoot;
  } else if (value > hi + overshoot) {
    value = hi + overshoot;
  }
  // With lo -1, overshoot 0.3 and ease 0.05, a value of -2 is first cut to -1.3 and then eased to
  // -1.285.
  if (value < lo) value = eng::mathf::Lerp(value, lo, ease);
  if (value > hi) value = eng::mathf::Lerp(value, hi, ease);
  return value;
}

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

void MoveTool::OnDraged(glm::vec2 delta) { Move(delta); }

void MoveTool::Move(glm::vec2 delta) {
  // Awake's subscription stays in place while the object is inactive, so drags arriving then are
  // dropped here.
  if (_finished || !gameObject()->activeInHierarchy()) return;
  const float angle = glm::radians(kDragTurnDegrees);
  const float rx = delta.x * std::cos(angle) - delta.y * std::sin(angle);
  const float ry = delta.x * std::sin(angle) + delta.y * std::cos(angle);
  _currentPosition += glm::vec3(rx, 0.0f, ry) * _sensitivity;
}

void MoveTool::Update() {
  if (_finished) return;
  const float ease = time().deltaTime * _dumpedSpeed;
  _currentPosition.x = Contain(_currentPosition.x, _horizontalBounds.x, _horizontalBounds.y, _overshootAmount, ease);
  _currentPosition.z = Contain(_currentPosition.z, _verticalBounds.x, _verticalBounds.y, _overshootAmount, ease);
  const float far = Between(_currentPosition.z, _verticalBounds.x, _verticalBounds.y);
  // With the default values the near edge gives a height of 18.5 and the far edge 18.5 - 2.5 = 16.
  _currentPosition.y = _baseHeight - _moveDownAmount * far;
  NormalizedPositionChanged.Invoke(
      {Between(_currentPosition.x, _horizontalBounds.x, _horizontalBounds.y), far});
  _transformCached->localPosition = _currentPosition;
}

void MoveTool::OnDragStarted(glm::vec2) {
  if (!tutorialLoop) return;
  if (auto* animator = tutorialLoop->GetComponent<eng::Animator>()) animator->SetBool("fadeOut", true);
}
