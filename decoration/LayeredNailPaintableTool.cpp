#include "decoration/LayeredNailPaintableTool.h"

#include "decoration/PaintableController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/InputManager.h"

void LayeredNailPaintableTool::Awake() {
  // Has to be set before OnEnable runs, because BackToStart writes through it.
  _transformCached = &transform();
  InputManager::MouseDragStarted.Add(this, &LayeredNailPaintableTool::OnDragStarted);
  InputManager::MouseDragged.Add(this, &LayeredNailPaintableTool::OnDraged);
  InputManager::MouseDragEnded.Add(this, &LayeredNailPaintableTool::OnDragEnded);
}

void LayeredNailPaintableTool::BackToStart() {
  _reachedEnd = false;
  _transformCached->localPosition = glm::vec3(0.0f);
  _previousPosition = glm::vec3(0.0f);
  _currentPosition = glm::vec3(0.0f);
  RaycastPointsActivated.Invoke(blurRaycastStart, blurRaycastEnd);
}

void LayeredNailPaintableTool::OnEnable() {
  BackToStart();
  // Every colour pick re-arms the tool, for as long as it lives.
  if (!listensToColors_) {
    PaintableController::OnColorChanged.Add(this, &LayeredNailPaintableTool::ResetPosition);
    listensToColors_ = true;
  }
}

void LayeredNailPaintableTool::ResetPosition() {
  _finished = false;
  BackToStart();
  _pressingAmount = 0.0f;
  if (tipRenderer) tipRenderer->SetBlendShapeWeight(0, 0.0f);
}

void LayeredNailPaintableTool::OnDraged(glm::vec2 dragDirection) {
  if (!isActiveAndEnabled() || _finished) return;
  Move(paintable_track::TrackMove(*this, dragDirection));
}

void LayeredNailPaintableTool::Move(glm::vec2 trackMove) {
  if (!isActiveAndEnabled() || _finished) return;
  // Only the move along the track counts: the stripe runs straight along the nail.
  _currentPosition.z += trackMove.y;
}

void LayeredNailPaintableTool::OnDragStarted(glm::vec2) {
  _pressing = true;
  _pressingAmount = 1.0f;
}

void LayeredNailPaintableTool::OnDragEnded(glm::vec2) {
  _pressing = false;
  _pressingAmount = 0.0f;
}

void LayeredNailPaintableTool::Update() {
  if (_finished) return;
  HandlePressing();
  HandlePositionClamp(time().deltaTime);
  HandleMovement();
}

void LayeredNailPaintableTool::HandlePressing() {
  // The press amount is 0 or 1, while the blend shape weight runs from 0 to 100.
  if (tipRenderer) tipRenderer->SetBlendShapeWeight(0, _pressingAmount * 100.0f);
}

void LayeredNailPaintableTool::HandlePositionClamp(float dt) {
  paintable_track::ClampPosition(_currentPosition, _horizontalBounds, _verticalBounds, dt);
}

void LayeredNailPaintableTool::HandleMovement() {
  if (_reachedEnd) {
    _finished = true;
    BackToStart();
    RequestHidePaint.Invoke();
    RequestShowColorCanvas.Invoke();
    return;
  }
  if (_currentPosition.z > _verticalBounds.max) {
    // The stripe is complete. For one frame the tool stands at the end of its track, so the
    // stripe is painted right up to it; going back to the start leaves that stretch unpainted.
    _reachedEnd = true;
    _transformCached->localPosition = {_currentPosition.x, _currentPosition.y, _verticalBounds.max};
    return;
  }
  if (_currentPosition.z > _previousPosition.z) {
    _previousPosition = _currentPosition;
  } else {
    _currentPosition.z = _previousPosition.z;
  }
  _transformCached->localPosition = _currentPosition;
}

