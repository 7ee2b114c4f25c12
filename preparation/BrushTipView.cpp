/*
 * Keeps a bend value between -1 and 1 per axis, pushed by drag deltas and applied to every tip
 * transform each frame.
 */
#include "preparation/BrushTipView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "framework/InputManager.h"

void BrushTipView::Awake() {
  InputManager::MouseDragStarted.Add(this, &BrushTipView::OnDragStarted);
  InputManager::MouseDragEnded.Add(this, &BrushTipView::OnDragEnded);
  InputManager::MouseDragged.Add(this, &BrushTipView::OnPowderDragged);
}

void BrushTipView::Bend(glm::vec2 delta) {
  // Each axis moves against the drag and stops at full bend: from rest, a delta of 0.01 gives -0.3
  // and one of 0.05 is held at -1.
  _currentRotationVector = {0.0f, std::clamp(_currentRotationVector.y - delta.y * _dragToRotationFactor, -1.0f, 1.0f),
                            std::clamp(_currentRotationVector.z - delta.x * _dragToRotationFactor, -1.0f, 1.0f)};
}

void BrushTipView::Update() {
  for (eng::Transform* tip : tipTransforms) {
    if (tip) tip->SetLocalEulerAngles(_currentRotationVector * _rotationAmount);
  }
  // At a 0.02 s frame this takes off 2 percent, so the bend eases out.
  if (!_isDragged) _currentRotationVector *= 1.0f - time().deltaTime;
}
