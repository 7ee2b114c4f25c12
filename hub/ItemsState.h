#pragma once
// The nail shapes and powders screen. It always returns to the hub.
#include "framework/State.h"

class GameFlow;

class ItemsState : public eng::ComponentOf<ItemsState, State> {
 public:
  eng::GameObject* screen = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(screen); }

 private:
  GameFlow* mGameFlow = nullptr;
};
