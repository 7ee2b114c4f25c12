#pragma once
// The top of the game: the machine over the seven screens, the first screen chosen from the
// saved level, the banner one second after start, and the back key. The scene registers each
// screen under its key before the flow starts.
#include "engine/core/Component.h"
#include "framework/StateMachine.h"

class GameFlow : public eng::ComponentOf<GameFlow> {
 public:
  eng::Ref<eng::GameObject> fadeIn;
  int lastMilstone = 0;

  void Start() override;
  void Update() override;
  // Two screens under one key is a programming error.
  void RegisterState(GameState key, State* state);
  void _SwitchState(GameState gameState) { mStateMachine.SwitchState(gameState); }
  void ShowHT();
  void FadeInEffect();
  State* CurrentState() const { return mStateMachine.GetCurrentState(); }

 private:
  StateMachine<GameState> mStateMachine;
};
