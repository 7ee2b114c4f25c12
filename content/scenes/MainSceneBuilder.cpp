#include "content/scenes/MainSceneBuilder.h"

#include "content/customers/CustomerSpot.h"
#include "content/play/Demo3d.h"
#include "content/play/DemoUi.h"
#include "content/scenes/MainScreens.h"
#include "content/scenes/ProcessServices.h"
#include "content/salon/SalonStage.h"
#include "framework/CameraManager.h"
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

GameFlow* BuildFlow(eng::Scene& scene, const MainScreens& screens, eng::GameObject* playScreen,
                    eng::GameObject* playScenery, eng::GameObject* hubScenery) {
  auto* root = scene.CreateObject("GameFlow");
  auto* play = root->AddComponent<GameplayState>();
  play->playScreen = playScreen;
  play->playScenery = playScenery;
  auto* hub = root->AddComponent<HubState>();
  hub->hubScreen = screens.hubScreen;
  hub->hubScenery = hubScenery;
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

  // Until the level is played at the salon table, the play screen shows the demo nail.
  eng::GameObject* playScenery = BuildDemo3d(scene);
  playScenery->SetActive(false);
  eng::GameObject* playScreen = BuildDemoUi(scene);
  playScreen->SetActive(false);
  SalonStage stage = BuildSalonStage(scene);
  stage.root->SetActive(false);
  auto* cameraManager = scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
  WireCameraManager(stage, *cameraManager);
  BuildCustomerSpot(stage.root, cameraManager);

  MainScreens screens = BuildMainScreens(scene);
  GameFlow* flow = BuildFlow(scene, screens, playScreen, playScenery, stage.root);
  screens.playButton->GetComponent<eng::Button>()->onClick.Add([flow] { flow->_SwitchState(GameState::Play); });
}
