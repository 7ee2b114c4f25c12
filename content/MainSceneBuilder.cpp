#include "content/MainSceneBuilder.h"

#include "content/ProcessServices.h"
#include "framework/HapticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/ConfirmationUi.h"
#include "framework/GameFlow.h"
#include "framework/PopupManager.h"
#include "framework/Services.h"
#include "hub/HubState.h"
#include "hub/ItemsState.h"
#include "level/GameplayState.h"
#include "meta/CollectionState.h"
#include "meta/SalonState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"

namespace {

ConfirmationUi* BuildPopups(eng::Scene& scene) {
  auto* root = scene.CreateObject("Popups");
  auto* holder = root->CreateChild("PopupHolder");
  auto* items = holder->CreateChild("ItemsPopup");
  auto* confirmation = holder->CreateChild("ConfirmationPopup")->AddComponent<ConfirmationUi>();
  auto* manager = root->AddComponent<PopupManager>();
  manager->mHolder = holder;
  auto* config = root->AddComponent<PopupManagerConfig>();
  config->mItemsPopup = nullptr;
  (void)items;
  config->mConfirmationPopup = confirmation;
  holder->SetActive(false);
  return confirmation;
}

void BuildFlow(eng::Scene& scene, ConfirmationUi* confirmation) {
  auto* root = scene.CreateObject("GameFlow");
  root->AddComponent<GameplayState>();
  root->AddComponent<HubState>()->mConfirmationUi = confirmation;
  root->AddComponent<ItemsState>();
  root->AddComponent<SalonState>();
  root->AddComponent<CollectionState>();
  root->AddComponent<ToolsState>();
  root->AddComponent<SettingsState>();
  root->AddComponent<GameFlow>();
}

}  // namespace

void BuildMainScene(eng::Scene& scene) {
  BuildProcessServices(scene);
  scene.CreateObject("Services")->AddComponent<Services>();
  scene.CreateObject(HapticsManager::kObjectName)->AddComponent<HapticsManager>();
  ConfirmationUi* confirmation = BuildPopups(scene);
  BuildFlow(scene, confirmation);
}
