#pragma once
// The filers, stickers and machines screen. It always returns to the hub.
#include "framework/State.h"

class GameFlow;

class ToolsState : public eng::ComponentOf<ToolsState, State> {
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
