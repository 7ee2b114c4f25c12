#pragma once
// The salon front between levels. For now: the hub screen and the back key's quit dialog.
#include "engine/core/Event.h"
#include "framework/State.h"

class ConfirmationUi;
class GameFlow;

class HubState : public eng::ComponentOf<HubState, State> {
 public:
  eng::GameObject* hubScreen = nullptr;
  eng::GameObject* hubScenery = nullptr;
  ConfirmationUi* mConfirmationUi = nullptr;
  // Raised on a hub entry that brings a new customer, just before her spawn is scheduled; the
  // customer already in the salon reacts to it.
  eng::Event<> OnHubEntered;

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
