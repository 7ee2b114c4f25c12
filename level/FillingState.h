#pragma once
// The filing phase: the nail is filed to its shape.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

class FilingSystem;

class FillingState : public eng::ComponentOf<FillingState, PhaseState> {
 public:
  static constexpr float kFirstPoll = 2.0f;

  eng::GameObject* filingStep = nullptr;
  FilingSystem* filingSystem = nullptr;
  eng::Transform* nailHolder = nullptr;
  eng::GameObject* filingUiPanel = nullptr;
  eng::GameObject* mainCamera = nullptr;

  void OnEnter() override;
  void OnExit() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void MyUpdate();
  eng::Coroutine MoveToNextPhase();
};
