#pragma once
// A full-screen state reached from the salon front: it shows its screen while current and goes
// back to the salon front on the back key.
#include "framework/State.h"

class GameFlow;

class ScreenState : public State {
 public:
  eng::Ref<eng::GameObject> screen;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
 protected:
  eng::Ref<GameFlow> mGameFlow;
};
