#pragma once
// The pouring step: the player picks a paint colour and taps the upper part of the screen to let
// a drop fall onto the water (at most one a second). Tutorial hands show the colour buttons and
// the tap area for the first choices.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "marble/PouringConfig.h"
#include "progress/MarblePaintingSubState.h"

class HapticsManager;
class PouringToolView;

class PouringController : public eng::ComponentOf<PouringController> {
 public:
  // Taps below this share of the screen height (the colour buttons) pour nothing.
  static constexpr float kTapAreaBottom = 0.3f;

  std::shared_ptr<PouringConfig> config;
  eng::Ref<PouringToolView> tool;
  bool _canPour = false;
  eng::Color _currentColor{1.0f};
  bool _pourScheduled = false;
  float _pourDelayTimer = 0.0f;
  float _dropletsDelayTimer = 0.0f;
  int _tutMinInterval = 0;
  eng::Ref<eng::GameObject> tutorialHand1;
  eng::Ref<eng::GameObject> tutorialHand1_text;
  eng::Ref<eng::GameObject> tutorialHand2;
  eng::Ref<HapticsManager> vibration;

  static inline eng::Event<> RequestDroplet;
  static inline eng::Event<eng::Color> PouringColorChanged;

  void Awake() override;
  void Update() override;

 private:
  void OnPouringStarted(MarblePaintingSubState s);
  void OnPouringFinished(MarblePaintingSubState s);
  void OnColorChangeRequested(eng::Color c);
  void ShowTool(bool shown);
  void ShowFirstHand(bool shown);
};
