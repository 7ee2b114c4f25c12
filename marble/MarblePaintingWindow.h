#pragma once
// A screen panel that belongs to one marble-painting step: fades in when the step starts and
// out when it ends (0.2 s either way), taking touches only while open.
#include "engine/core/Component.h"
#include "progress/MarblePaintingSubState.h"

namespace eng {
class CanvasGroup;
}

class MarblePaintingWindow : public eng::ComponentOf<MarblePaintingWindow> {
 public:
  static constexpr float _fadeSpeed = 5.0f;
  MarblePaintingSubState assosiatedStep = MarblePaintingSubState::None;
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  bool _isOpen = false;

  void Awake() override;
  void Update() override;

 private:
  void OnStepStarted(MarblePaintingSubState s);
  void OnStepFinished(MarblePaintingSubState s);
};
