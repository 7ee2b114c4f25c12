#include "content/scenes/MainSceneBuilder.h"

#include "content/customers/CustomerSpot.h"
#include "content/hub/HubMenuScreens.h"
#include "content/hub/HubSceneWiring.h"
#include "content/play/PlayLevel.h"
#include "content/salon/SalonSceneWiring.h"
#include "content/salon/SalonStage.h"
#include "content/scenes/MainScreens.h"
#include "content/scenes/ProcessServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "framework/CameraManager.h"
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

GameFlow* BuildFlow(eng::Scene& scene, const MainScreens& screens, const SalonStage& stage,
                    CharacterHandler* customers) {
  auto* root = scene.CreateObject("GameFlow");
  auto* play = root->AddComponent<GameplayState>();
  auto* hub = root->AddComponent<HubState>();
  WireHubState(*hub, screens, stage, customers);
  auto* items = root->AddComponent<ItemsState>();
  auto* salon = root->AddComponent<SalonState>();
  WireSalonState(*salon, screens, stage);
  auto* collection = root->AddComponent<CollectionState>();
  auto* tools = root->AddComponent<ToolsState>();
  auto* settings = root->AddComponent<SettingsState>();
  auto* flow = root->AddComponent<GameFlow>();
  flow->RegisterState(GameState::Play, play);
  flow->RegisterState(GameState::Hub, hub);
  flow->RegisterState(GameState::Items, items);
  flow->RegisterState(GameState::Salon, salon);
  flow->RegisterState(GameState::Collection, collection);
  flow->RegisterState(GameState::Tools, tools);
  flow->RegisterState(GameState::Settings, settings);
  flow->fadeIn = screens.fadeIn;
  WireItemsState(*items, screens, *flow);
  WireMenuScreens(screens.hubScreen, root);
  return flow;
}

}  // namespace

void BuildMainScene(eng::Scene& scene) {
  BuildProcessServices(scene);
  scene.CreateObject("Services")->AddComponent<Services>();
  scene.CreateObject(HapticsManager::kObjectName)->AddComponent<HapticsManager>();

  SalonStage stage = BuildSalonStage(scene);
  stage.root->SetActive(false);
  auto* cameraManager = scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
  WireCameraManager(stage, *cameraManager);
  CharacterHandler* customers = BuildCustomerSpot(stage.root, cameraManager);
  BatchSalonStage(stage);

  MainScreens screens = BuildMainScreens(scene);
  GameFlow* flow = BuildFlow(scene, screens, stage, customers);
  BuildPlayLevel(scene, *flow->GetComponent<GameplayState>(), stage, screens, cameraManager);
}
