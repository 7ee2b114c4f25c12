#pragma once
// The salon front between levels. For now: the hub screen and the back key's quit dialog.
#include "framework/State.h"

class ConfirmationUi;
class GameFlow;

class HubState : public eng::ComponentOf<HubState, State> {
 public:
  eng::GameObject* hubScreen = nullptr;
  eng::GameObject* hubScenery = nullptr;
  ConfirmationUi* mConfirmationUi = nullptr;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  // Scene bindings.
  void StopPlay();

 private:
  GameFlow* mGameFlow = nullptr;
};
