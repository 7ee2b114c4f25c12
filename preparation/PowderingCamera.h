#pragma once
// A small sway of the work camera that follows the brush (and the decoration brush's progress),
// so the nail feels handled rather than fixed in place.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class PowderingCamera : public eng::ComponentOf<PowderingCamera> {
 public:
  static constexpr float _maxPitch = 0.5f;  // degrees
  static constexpr float _maxYaw = 1.0f;    // degrees
  static constexpr float _lerpSpeed = 3.0f;

  void Awake() override;
  void Update() override;
  void OnNormalizedPositionChanged(glm::vec2 normalizedToolPosition);
  void OnProgressChanged(float progress);
  glm::quat targetRotation() const { return _targetRotation; }

 private:
  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _startingRotation{0.0f};
  glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
