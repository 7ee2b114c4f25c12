#pragma once
// The stirring step: while the player holds and drags anywhere, the needle follows the finger
// over a small disc of the surface; after a short hold it is lowered into the water, and its
// motion pushes the fluid. A light haptic pulse runs while the finger is down.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "marble/StiringConfig.h"
#include "progress/MarblePaintingSubState.h"

class HapticsManager;
class StiringToolView;

class StiringController : public eng::ComponentOf<StiringController> {
 public:
  static constexpr float kPulseInterval = 0.075f;

  std::shared_ptr<StiringConfig> config;
  eng::Ref<StiringToolView> tool;
  glm::vec2 _previousMousePosition{0.0f};
  glm::vec3 _currentStiringPosition{0.0f};
  bool _canStir = false;
  float _stiringTimer = 0.0f;
  bool _isStiring = false;
  eng::Ref<eng::GameObject> tutorialHand3;
  bool isVibrating = false;
  eng::Ref<HapticsManager> vibration;

  static inline eng::Event<glm::vec3> StiringWorldPositionChanged;
  static inline eng::Event<glm::vec2> StiringNormalizedPositionChanged;
  static inline eng::Event<float> StiringStartingChanged;
  static inline eng::Event<> StiringStarted;
  static inline eng::Event<> StiringFinished;

  void Awake() override;
  void Update() override;

 private:
  void OnStepStarted(MarblePaintingSubState s);
  void OnStepFinished(MarblePaintingSubState s);
  void MoveNeedle(glm::vec2 pointer);
  void LowerNeedle(bool held);
  eng::Coroutine Pulse();
};
