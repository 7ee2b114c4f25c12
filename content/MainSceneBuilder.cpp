/*
 * Assembles the main scene and wires its parts together: services first, then the 3D and play
 * screens, the menu screens, and last the flow object that holds the game states. The order
 * follows the data, since the flow needs pointers to screens that must already exist.
 */
#include "content/MainSceneBuilder.h"

#include "content/Demo3d.h"
#include "content/DemoUi.h"
#include "content/MainScreens.h"
#include "content/ProcessServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "framework/GameFlow.h"
#include "framework/HapticsManager.h"
#include "framework/Services.h"
#include "hub/HubState.h"
#include "hub/ItemsState.h"
#include "level/GameplayState.h"
#include "meta/CollectionState.h"
#include "meta/SalonState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"

namespace {

// Puts the states and the GameFlow on one object and hands over the screens they work with. The
// returned flow is owned by the scene, not by the caller.
GameFlow* BuildFlow(eng::Scene& scene, const MainScreens& screens, eng::GameObject* playScreen) {
  auto* root = scene.CreateObject("GameFlow");
  root->AddComponent<GameplayState>()->playScreen = playScreen;
  auto* hub = root->AddComponent<HubState>();
  hub->hubScreen = screens.hubScreen;
  hub->mConfirmationUi = screens.confirmation;
  root->AddComponent<ItemsState>();
  root->AddComponent<SalonState>();
  root->AddComponent<CollectionState>();
  root->AddComponent<ToolsState>();
  root->AddComponent<SettingsState>();
  auto* flow = root->AddComponent<GameFlow>();
  flow->fadeIn = screens.fadeIn;
  return flow;
}

}  // namespace

void BuildMainScene(eng::Scene& scene) {
  BuildProcessServices(scene);
  scene.CreateObject("Services")->AddComponent<Services>();
  scene.CreateObject(HapticsManager::kObjectName)->AddComponent<HapticsManager>();

  BuildDemo3d(scene);
  eng::GameObject* playScreen = BuildDemoUi(scene);
  // Play starts hidden; GameplayState holds the pointer to this screen.
  playScreen->SetActive(false);
  MainScreens screens = BuildMainScreens(scene);
  GameFlow* flow = BuildFlow(scene, screens, playScreen);
  // The handler keeps a bare pointer to the flow, so the button must not be clicked once the flow
  // is gone.
  screens.playButton->GetComponent<eng::Button>()->onClick.Add([flow] { flow->_SwitchState(GameState::Play); });
}
