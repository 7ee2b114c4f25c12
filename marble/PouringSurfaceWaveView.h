#pragma once
// The water wobbles a moment after each drop: the surface's pivot tilts along the wave curve.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

class PouringSurfaceWaveView : public eng::ComponentOf<PouringSurfaceWaveView> {
 public:
  static constexpr float _waveDelay = 0.5f;
  static constexpr float _waveFrequency = 1.5f;
  static constexpr float _waveAmplitude = 1.0f;
  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _startingRotation{0.0f};
  float _waveTimer = 0.0f;
  eng::AnimationCurve waveAnimation;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnDropletRequested() { _waveTimer = -_waveDelay; }
  float CurveLength() const;
};
