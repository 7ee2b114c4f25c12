#pragma once
// The sanding phase: the old nail is sanded off with the machine.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

class SandingHandler;

class SandingState : public eng::ComponentOf<SandingState, PhaseState> {
 public:
  static constexpr float kFirstPoll = 2.0f;

  eng::Ref<eng::GameObject> sandingStep;
  eng::Ref<eng::GameObject> sandingUiPanel;
  eng::Ref<SandingHandler> sandingHandler;

  void OnEnter() override;
  void OnExit() override;

 private:
  void SlowUpdate();
  eng::Coroutine MoveToNextPhase();
};
