#include "content/hub/HubSceneWiring.h"

#include "content/hub/HubScreenBuilder.h"
#include "content/salon/SalonStage.h"
#include "content/scenes/MainScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/GameFlow.h"
#include "hub/HubState.h"
#include "hub/HubUi.h"
#include "hub/ItemsState.h"

void WireHubState(HubState& hub, const MainScreens& screens, const SalonStage& stage, CharacterHandler* customers) {
  hub.mHubUi = screens.hub.root;
  hub.mHubUiEvents = screens.hub.events;
  hub.mainHubScene = stage.root;
  hub.hubCamera = stage.character_cam1;
  hub.hubCamera_zoomedIn = stage.character_cam2;
  hub.mainCamera = stage.mainCamera;
  hub.coinsObj = screens.header;
  hub.fadeIn = screens.fadeIn;
  hub.btn_salon = screens.hub.btn_salon;
  hub.btn_tools = screens.hub.btn_tools;
  hub.mConfirmationUi = screens.confirmation;
  hub.characterHandler = customers;
  if (screens.hub.ui) screens.hub.ui->characterHandler = customers;
}

void WireItemsState(ItemsState& items, const MainScreens& screens, GameFlow& flow) {
  items.coinsObj = screens.header;
  if (screens.itemsClose) {
    // The handler keeps a reference to `flow`, not a copy, so the flow must outlive the button's
    // clicks.
    screens.itemsClose->GetComponent<eng::Button>()->onClick.Add([&flow] { flow._SwitchState(GameState::Hub); });
  }
}
