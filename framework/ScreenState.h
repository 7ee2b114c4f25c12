#pragma once
// A full-screen state reached from the salon front: it shows its screen while current and goes
// back to the salon front on the back key.
#include "framework/State.h"

class GameFlow;

class ScreenState : public State {
 public:
  eng::GameObject* screen = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(screen); }

 protected:
  GameFlow* mGameFlow = nullptr;
};
