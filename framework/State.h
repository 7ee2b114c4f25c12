#pragma once
// A screen or a step of the game, entered and left only through a StateMachine.
#include "engine/core/Component.h"

class State : public eng::Component {
 public:
  virtual void OnEnter() {}
  virtual void OnExit() {}
  // True when the state handled the back key.
  virtual bool OnBackButtonPressed() { return false; }
};
