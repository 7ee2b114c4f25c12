#pragma once
// The powdering phase: shape and powder are chosen, the nail is dipped and the acrylic blob is
// brushed into shape; the bar shows the shaping until it reaches completionAmount.
#include "engine/core/Coroutine.h"
#include "level/PhaseState.h"

namespace eng {
class Image;
}

class PowderingState : public eng::ComponentOf<PowderingState, PhaseState> {
 public:
  static constexpr float kFirstPoll = 3.0f;

  eng::Ref<eng::GameObject> powderingStep;
  eng::Ref<eng::GameObject> powderingUiPanel;
  eng::Ref<eng::Image> progress;
  float completionAmount = 0.95f;
  bool donePowdering = false;

  void OnEnter() override;
  void OnExit() override;

 private:
  void MyUpdate();
  eng::Coroutine MoveToNextPhase();
};
