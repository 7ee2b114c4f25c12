#pragma once
// The play state of one customer: the play phases, then the reward phases.
#include "framework/State.h"

class GameFlow;

class GameplayState : public eng::ComponentOf<GameplayState, State> {
 public:
  eng::GameObject* playScreen = nullptr;
  eng::GameObject* playScenery = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(playScreen);
    remap(playScenery);
  }

 private:
  GameFlow* mGameFlow = nullptr;
};
