#pragma once
// The filing phase: the nail is filed to its shape.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

class FilingSystem;

class FillingState : public eng::ComponentOf<FillingState, PhaseState> {
 public:
  // Seconds before the first completion check, so filing finished sooner is noticed only then.
  static constexpr float kFirstPoll = 2.0f;

  eng::Ref<eng::GameObject> filingStep;
  eng::Ref<FilingSystem> filingSystem;
  eng::Ref<eng::Transform> nailHolder;
  eng::Ref<eng::GameObject> filingUiPanel;
  eng::Ref<eng::GameObject> mainCamera;

  void OnEnter() override;
  void OnExit() override;

 private:
  void MyUpdate();
  eng::Coroutine MoveToNextPhase();
};
