#pragma once
// The nail shapes and powders screen: opens the items popup over the salon front and goes back
// to the hub on the back key.
#include "framework/State.h"

class GameFlow;

class ItemsState : public eng::ComponentOf<ItemsState, State> {
 public:
  eng::Ref<eng::GameObject> coinsObj;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
 private:
  eng::Ref<GameFlow> mGameFlow;
};
