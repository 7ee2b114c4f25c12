#pragma once
// The nail shapes and powders screen: opens the items popup over the salon front and goes back
// to the hub on the back key.
#include "framework/State.h"

class GameFlow;

class ItemsState : public eng::ComponentOf<ItemsState, State> {
 public:
  eng::GameObject* coinsObj = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(coinsObj); }

 private:
  GameFlow* mGameFlow = nullptr;
};
