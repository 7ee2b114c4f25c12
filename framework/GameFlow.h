#pragma once
// The top of the game: the machine over the seven screens, the first screen chosen from the
// saved level, the banner one second after start, and the back key.
#include "engine/core/Component.h"
#include "framework/StateMachine.h"

class GameFlow : public eng::ComponentOf<GameFlow> {
 public:
  eng::GameObject* fadeIn = nullptr;
  int lastMilstone = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(fadeIn); }

  void _SwitchState(GameState gameState) { mStateMachine.SwitchState(gameState); }
  void ShowHT();
  void FadeInEffect();
  State* CurrentState() const { return mStateMachine.GetCurrentState(); }

 private:
  StateMachine<GameState> mStateMachine;
};
