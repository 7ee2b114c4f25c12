#pragma once
// The decoration phase, the last of a level: the chosen decoration tool runs on the nail; when
// the phase is left the design goes onto the whole hand.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

class StencilStepHandler;

class PolishingState : public eng::ComponentOf<PolishingState, PhaseState> {
 public:
  static constexpr float kFirstPoll = 2.0f;
  // The decoration step stays on the table this long into the rewards.
  static constexpr float kStepLingers = 2.0f;

  eng::Ref<eng::GameObject> stencilStep;
  eng::Ref<eng::GameObject> stencilUiPanel;
  eng::Ref<StencilStepHandler> _stencilStepHandler;

  void OnEnter() override;
  void OnExit() override;

 private:
  void SlowUpdate();
  eng::Coroutine MoveToNextPhase();
  void Delay();
};
