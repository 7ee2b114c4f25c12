#pragma once
// The filing phase: the nail is filed to its shape.
#include "engine/core/Coroutine.h"
#include "framework/State.h"

class FilingSystem;
class PlayPhasesControl;

class FillingState : public eng::ComponentOf<FillingState, State> {
 public:
  static constexpr float kFirstPoll = 2.0f;

  eng::Ref<eng::GameObject> filingStep;
  eng::Ref<FilingSystem> filingSystem;
  eng::Ref<eng::Transform> nailHolder;
  eng::Ref<eng::GameObject> filingUiPanel;
  eng::Ref<eng::GameObject> mainCamera;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void MyUpdate();
  eng::Coroutine MoveToNextPhase();

  eng::Ref<PlayPhasesControl> mPlayPhasesControl;
};
