#pragma once
// The polish brush of the decoration step: one stroke down the screen moves the brush from the
// cuticle to the tip and dissolves the colour layer in (from 3 % to 55 % of the stroke); from
// 40 % on it finishes by itself. With a stencil pattern it then waits for the peel; otherwise the
// painting is done at once.
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

namespace eng {
class Animator;
class AudioClip;
class Renderer;
}  // namespace eng
class HapticsManager;
class StencilStepHandler;

class StencilBrushPainter : public eng::ComponentOf<StencilBrushPainter> {
 public:
  static inline eng::Event<> PaintingFinished;
  // The raw stroke progress 0..1, on enable and on every change.
  static inline eng::Event<float> ProgressChanged;
  // How far the colour has come in, 0..1, every frame of the stroke.
  static inline eng::Event<float> ProgressNormalizedChanged;

  static constexpr float _movementSpeed = 5.0f;
  static constexpr float _heightIdle = 0.0f;
  static constexpr float _heightPressing = -0.8f;
  static constexpr float _pressingSpeed = 5.0f;
  static constexpr float _stencilStartProgress = 0.03f;
  static constexpr float _stencilEndProgress = 0.55f;
  static constexpr float _animatorDelayTime = 1.5f;
  static constexpr float _autocompleteAmount = 0.4f;
  static constexpr float _autocompleteSpeed = 1.0f;
  static constexpr float kHapticPeriod = 0.075f;

  eng::Ref<StencilStepHandler> _stencilStepHandler;
  eng::Ref<eng::Animator> _bottleAnimator;
  std::shared_ptr<eng::AudioClip> audioClip;
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _endPosition{0.0f, 0.0f, 1.0f};
  // One unit of brush height in the world: the pressed brush sits 0.8 of it lower.
  glm::vec3 _heightAxis{0.0f, 1.0f, 0.0f};
  eng::Ref<eng::Renderer> _nailRenderer;
  float _stencilProgress = 0.0f;
  bool _stencilDone = false;
  float _sensitivity = 1.0f;
  // When set, each stroke takes its sensitivity from the view, so the brush keeps under the
  // finger however large the nail shows on screen.
  bool _sensitivityFromView = false;
  // Where the brush rises to once the colour is all in: it lifts off as it runs on past the nail.
  glm::vec3 _liftPastColour{0.0f};
  glm::vec3 _currentPosition{0.0f};
  // What is left of the glide from where the entry put the brush onto its line: it fades, while
  // the stroke's own motion is taken at once, so the brush keeps to the colour's front.
  glm::vec3 _entryLeft{0.0f};
  bool _onLine = false;
  bool _pressing = false;
  float _pressingAmount = 0.0f;
  float _animatorDelayTimer = 0.0f;
  bool _isAutocompleting = false;
  bool isVibrating = false;
  eng::Ref<HapticsManager> vibration;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnMouseDragStarted(glm::vec2 startPosition);
  void OnMouseDragged(glm::vec2 dragVector);
  void OnMouseDragSEnded(glm::vec2 endPosition);
  void OnStencilPeeled();

  // The colour layer's hidden fraction at a stroke progress: 1 up to 3 %, 0 from 55 %.
  static float DissolveAmount(float stencilProgress);
  // Stroke progress per screen height of drag that moves the brush's picture as far as the
  // finger, through the main camera; `_sensitivity` when there is no usable view.
  float ViewSensitivity() const;


 private:
  void RaiseProgress(float value);
  void Dissolve();
  void FinishStroke();
  void SetTipBend(float weight);
  eng::Coroutine HapticPulse();
  void Pulse();
};
