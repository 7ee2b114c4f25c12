/*
 * Sways the camera by small angles around the rotation it had at Awake. The two callbacks only
 * replace _targetRotation, so the latest one wins, and Update blends towards it each frame.
 */
#include "preparation/PowderingCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "preparation/MoveTool.h"

namespace {
// Euler angles as the engine applies them: z, then x, then y.
glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

void PowderingCamera::Awake() {
  _transformCached = &transform();
  _startingRotation = _transformCached->localEulerAngles();
  _targetRotation = _transformCached->localRotation;
  MoveTool::NormalizedPositionChanged.Add(this, &PowderingCamera::OnNormalizedPositionChanged);
}

void PowderingCamera::Update() {
  // The clamp keeps a long frame from shooting past the target.
  const float t = glm::clamp(time().deltaTime * _lerpSpeed, 0.0f, 1.0f);
  glm::quat current = _transformCached->localRotation;
  // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
  if (glm::dot(current, _targetRotation) < 0.0f) current = -current;
  _transformCached->localRotation = glm::normalize(current * (1.0f - t) + _targetRotation * t);
}

void PowderingCamera::OnNormalizedPositionChanged(glm::vec2 p) {
  // The centre (0.5, 0.5) gives no tilt; (1, 1) gives +0.5 degrees of pitch and -1 degree of yaw.
  _targetRotation = FromEuler(_startingRotation + glm::vec3((2.0f * p.y - 1.0f) * _maxPitch, -(2.0f * p.x - 1.0f) * _maxYaw, 0.0f));
}

void PowderingCamera::OnProgressChanged(float progress) {
  // Progress alone swings the pitch three times as far, from -1.5 degrees at 0 to +1.5 at 1.
  _targetRotation = FromEuler(_startingRotation + glm::vec3(_maxPitch * (2.0f * progress - 1.0f) * 3.0f, 0.0f, 0.0f));
}
