#include "decoration/StencilPeelView.h"

#include <algorithm>
#include <cmath>

#include "decoration/StencilBrushPainter.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/HapticsManager.h"
#include "framework/InputManager.h"

// The wave adds between 0 and 0.2 to the progress: at progress 0.5 and time 0 the weight is (0.5 +
// 0.2 * 0.5) * 100 = 60.
float StencilPeelView::PeelWeight(float peelProgress, float idleTimer) {
  return (peelProgress + _idleWaveMagniteude * (0.5f + 0.5f * std::sin(_idleWaveSpeed * idleTimer))) * 100.0f;
}

void StencilPeelView::Awake() {
  _renderer = GetComponent<eng::SkinnedMeshRenderer>();
  _transformCached = &transform();
  _animator = GetComponent<eng::Animator>();
  StencilBrushPainter::PaintingFinished.Add(this, &StencilPeelView::OnPaintingFinished);
  InputManager::MouseDragged.Add(this, &StencilPeelView::OnMouseDragged);
  vibration = HapticsManager::Find();
}

// Timed pulses stop while the sheet is hidden, so a pending one is forgotten.
void StencilPeelView::OnEnable() { isVibrating = false; }

void StencilPeelView::OnPaintingFinished() {
  _peelingStarted = true;
  // Starting at pi puts the wave at its lowest point, sin(3.5 * pi) = -1, so the sheet begins at
  // weight 0 without a jump.
  _idleTimer = 3.1415927f;
  if (_animator) _animator->SetEnabled(false);
}

void StencilPeelView::OnMouseDragged(glm::vec2 dragVector) {
  if (!_peelingStarted) return;
  // Drags totalling 0.2 peel the whole sheet, and the maximum keeps it from settling back.
  _peelProgress = std::max(_peelProgress, std::clamp(_peelProgress + dragVector.y * _peelSpeed, 0.0f, 1.0f));
  if (isVibrating) return;
  isVibrating = true;
  StartCoroutine(HapticPulse());
}

void StencilPeelView::Update() {
  const float dt = time().deltaTime;
  if (_peelingStarted) {
    _idleTimer += dt;
    if (_renderer && _renderer->blendShapeCount() > 0) _renderer->SetBlendShapeWeight(0, PeelWeight(_peelProgress, _idleTimer));
  }
  if (_peelingStarted && _peelProgress >= 1.0f) {
    _peelingStarted = false;
    _flyingAway = true;
    Finished.Invoke();
  }
  if (_flyingAway && _transformCached) {
    // Up off the nail and on past its tip, in the sheet's own axes (its top faces -z).
    const glm::vec3 step = glm::vec3(0.0f, 1.0f, -1.0f) * _flyAwaySpeed * dt;
    if (_flyAwayUnit > 0.0f) {
      // The same directions, in world lengths: a sheet scaled to the nail would leave in a frame.
      _transformCached->SetPosition(_transformCached->position() + _transformCached->rotation() * step * _flyAwayUnit);
    } else {
      _transformCached->localPosition += step;
    }
  }
}

eng::Coroutine StencilPeelView::HapticPulse() {
  if (isVibrating && vibration) vibration->LightImpact();
  co_await eng::WaitForSeconds{kHapticPeriod};
  isVibrating = false;
}

