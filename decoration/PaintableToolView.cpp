#include "decoration/PaintableToolView.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/painting/ScreenPainter.h"
#include "engine/render/SkinnedMeshRenderer.h"

void PaintableToolView::Awake() {
  _transformCached = &transform();
  if (painter) painter->OnPainted.Add(this, &PaintableToolView::OnPainted);
}

void PaintableToolView::OnPainted(glm::vec3 point) {
  _targetPosition = point;
  _returnTimer = _returnTime;
  _painted = true;
}

void PaintableToolView::Update() {
  const float dt = time().deltaTime;
  _returnTimer -= dt;
  // While the finger stays down the brush waits where it last painted (the finger may have slid
  // off the nail); it goes back to its rest once the finger lifts.
  if (_returnTimer <= 0.0f && _painted && runtime().input().GetMouseButton(0)) _returnTimer = dt;
  if (_returnTimer <= 0.0f) _painted = false;
  if (_returnTimer > 0.0f) {
    _tipBendAmount = std::clamp(_tipBendAmount + dt * _tipBendSpeed, 0.0f, 1.0f);
    eng::Transform* parent = _transformCached->parent();
    const glm::vec3 up = parent ? parent->TransformPoint({0.0f, _hoverAmount, 0.0f}) - parent->position()
                                : glm::vec3(0.0f, _hoverAmount, 0.0f);
    const glm::vec3 goal = _targetPosition + up;
    const glm::vec3 at = _transformCached->position();
    _transformCached->SetPosition(at + (goal - at) * std::min(dt * _moveSpeed, 1.0f));
  } else {
    _tipBendAmount = std::clamp(_tipBendAmount - dt * _tipBendSpeed, 0.0f, 1.0f);
    const glm::vec3 at = _transformCached->localPosition;
    _transformCached->localPosition = at - at * std::min(dt * _returnSpeed, 1.0f);
  }
  _tipBendAmount = std::clamp(_tipBendAmount, 0.0f, 0.5f);
  if (tipRenderer) tipRenderer->SetBlendShapeWeight(0, _tipBendAmount * 100.0f);
}

