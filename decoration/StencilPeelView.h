#pragma once
// The stencil sheet laid over the nail. Once the patterned stroke is done the player peels it off
// with a drag down the screen: the sheet lifts from the tip (blend shape 0) with a gentle wave,
// and when fully lifted it flies away.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

#include <glm/vec2.hpp>

namespace eng {
class Animator;
class SkinnedMeshRenderer;
}  // namespace eng
class HapticsManager;

class StencilPeelView : public eng::ComponentOf<StencilPeelView> {
 public:
  static inline eng::Event<> Finished;

  static constexpr float _peelSpeed = 5.0f;
  static constexpr float _idleWaveSpeed = 3.5f;
  static constexpr float _idleWaveMagniteude = 0.2f;
  static constexpr float _flyAwaySpeed = 20.0f;
  static constexpr float kHapticPeriod = 0.075f;

  eng::Ref<eng::Transform> _transformCached;
  eng::Ref<eng::SkinnedMeshRenderer> _renderer;
  eng::Ref<eng::Animator> _animator;
  bool _peelingStarted = false;
  float _peelProgress = 0.0f;
  float _idleTimer = 0.0f;
  bool _flyingAway = false;
  // World length of one unit of the flight, for a sheet whose own axes are scaled to the nail;
  // 0 flies in the sheet's local units.
  float _flyAwayUnit = 0.0f;
  bool isVibrating = false;
  eng::Ref<HapticsManager> vibration;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnPaintingFinished();
  void OnMouseDragged(glm::vec2 dragVector);

  // The lift of the sheet (blend shape weight 0..120) at a peel progress and wave time.
  static float PeelWeight(float peelProgress, float idleTimer);


 private:
  eng::Coroutine HapticPulse();
};
