#pragma once
// The reward phases after the last play phase: celebration, score, unlocks, tip jar and prize
// wheel. Until those screens exist, entering it ends the rewards at once.
#include "engine/core/Event.h"
#include "framework/State.h"

class RewardPhasesControl : public eng::ComponentOf<RewardPhasesControl, State> {
 public:
  eng::Event<> OnRewardsComplete;

  void OnEnter() override;
};
