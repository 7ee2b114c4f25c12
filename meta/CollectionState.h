#pragma once
// The collection of finished nails screen. It always returns to the hub.
#include "framework/State.h"

class GameFlow;

class CollectionState : public eng::ComponentOf<CollectionState, State> {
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
