/*
 * One timer drives the wobble: a drop sets it below zero for the delay, and Update advances it and
 * adds the curve's tilt about x to the starting rotation.
 */
#include "marble/PouringSurfaceWaveView.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "marble/PouringController.h"

void PouringSurfaceWaveView::Awake() {
  _transformCached = &transform();
  _startingRotation = glm::degrees(glm::eulerAngles(_transformCached->localRotation));
  PouringController::RequestDroplet.Add(this, &PouringSurfaceWaveView::OnDropletRequested);
}

float PouringSurfaceWaveView::CurveLength() const {
  return waveAnimation.length() > 0 ? waveAnimation.keys().back().time : 0.0f;
}

// Begins at the curve's end, so enabling the surface does not play a wave without a drop.
void PouringSurfaceWaveView::OnEnable() { _waveTimer = CurveLength(); }

void PouringSurfaceWaveView::Update() {
  _waveTimer += time().deltaTime;
  // The frequency shortens the curve: one of length 1.5 plays in 1 s.
  const float tilt = waveAnimation.Evaluate(_waveTimer * _waveFrequency) * _waveAmplitude;
  _transformCached->localRotation = glm::quat(glm::radians(_startingRotation + glm::vec3(1, 0, 0) * tilt));
}
