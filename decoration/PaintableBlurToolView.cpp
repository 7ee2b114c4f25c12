#include "decoration/PaintableBlurToolView.h"

#include <algorithm>

#include "decoration/PaintableController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/InputManager.h"

void PaintableBlurToolView::Awake() {
  _transformCached = &transform();
  InputManager::MouseDragStarted.Add(this, &PaintableBlurToolView::OnDragStarted);
  InputManager::MouseDragged.Add(this, &PaintableBlurToolView::OnDraged);
  InputManager::MouseDragEnded.Add(this, &PaintableBlurToolView::OnDragEnded);
  PaintableController::RequestBluringFinish.Add(this, &PaintableBlurToolView::OnBluringFinished);
}

void PaintableBlurToolView::OnEnable() {
  _transformCached->localPosition = glm::vec3(0.0f);
  _previousPosition = glm::vec3(0.0f);
  _currentPosition = glm::vec3(0.0f);
  _finished = false;
  _pressingAmount = 0.0f;
  _pressing = false;
  if (brushTip) brushTip->SetBlendShapeWeight(0, 0.0f);
  RaycastPointsActivated.Invoke(blurRaycastStart, blurRaycastEnd);
}

void PaintableBlurToolView::OnDraged(glm::vec2 dragDirection) {
  if (!isActiveAndEnabled() || _finished) return;
  Move(paintable_track::TrackMove(*this, dragDirection));
}

void PaintableBlurToolView::Move(glm::vec2 trackMove) {
  if (!isActiveAndEnabled() || _finished) return;
  _currentPosition += glm::vec3(trackMove.x, 0.0f, trackMove.y);
}

void PaintableBlurToolView::Update() {
  if (_finished) return;
  const float dt = time().deltaTime;
  HandlePositionClamp(dt);
  HandleMovement();
  HandlePressing(dt);
}

void PaintableBlurToolView::HandlePositionClamp(float dt) {
  paintable_track::ClampPosition(_currentPosition, _horizontalBounds, _verticalBounds, dt);
}

void PaintableBlurToolView::HandleMovement() {
  if (_currentPosition.z > _verticalBounds.max) BluringFinishRequested.Invoke();
  // Blur strokes only advance.
  if (_currentPosition.z > _previousPosition.z) {
    _previousPosition = _currentPosition;
  } else {
    // Only z is put back, so sideways motion is kept. With the furthest z at 3.0, a drag back to
    // 2.6 returns to 3.0.
    _currentPosition.z = _previousPosition.z;
  }
  _transformCached->localPosition = _currentPosition;
}

void PaintableBlurToolView::HandlePressing(float dt) {
  const float step = dt * _pressingSpeed;
  // At speed 5 a frame of 0.02 s changes the amount by 0.1, so a full press or release takes 0.2
  // s.
  _pressingAmount = std::clamp(_pressingAmount + (_pressing ? step : -step), 0.0f, _pressingMax);
  // The brush dips onto the nail; the dip shows from the next frame.
  _currentPosition.y = -_pressingAmount;
  if (brushTip) brushTip->SetBlendShapeWeight(0, _pressingAmount * 100.0f);
}

