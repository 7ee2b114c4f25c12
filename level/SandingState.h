#pragma once
// The sanding phase: the old nail is sanded off with the machine.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

class SandingHandler;

class SandingState : public eng::ComponentOf<SandingState, PhaseState> {
 public:
  static constexpr float kFirstPoll = 2.0f;

  eng::GameObject* sandingStep = nullptr;
  eng::GameObject* sandingUiPanel = nullptr;
  SandingHandler* sandingHandler = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SlowUpdate();
  eng::Coroutine MoveToNextPhase();
};
