#include "content/MainSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/ConfirmationUi.h"
#include "framework/GameFlow.h"
#include "framework/InputManager.h"
#include "framework/LocalizationManager.h"
#include "framework/PopupManager.h"
#include "framework/Services.h"
#include "hub/HubState.h"
#include "hub/ItemsState.h"
#include "level/GameplayState.h"
#include "meta/CollectionState.h"
#include "meta/SalonState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"
#include "progress/AbTest.h"
#include "services/DNVelaManager.h"
#include "services/GAManager.h"
#include "services/ZephManager.h"
#include "progress/Progress.h"
#include "services/RemoteConfigHelper.h"

namespace {

// Process-wide services: the first scene that holds them keeps them for the whole run.
void BuildManagers(eng::Scene& scene) {
  scene.CreateObject("RemoteConfigHelper")->AddComponent<RemoteConfigHelper>();
  scene.CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  auto* zeph = scene.CreateObject("ZephManager")->AddComponent<ZephManager>();
  // A full-screen ad pauses the game's sound through the player's own settings.
  zeph->soundSwitch = {[] { return Progress::Instance().SoundStatus(); },
                       [](bool on) { Progress::Instance().SetSoundStatus(on); }};
  zeph->sfxSwitch = {[] { return Progress::Instance().SFXStatus(); },
                     [](bool on) { Progress::Instance().SetSFXStatus(on); }};
  scene.CreateObject("GAManager")->AddComponent<GAManager>();
  scene.CreateObject("AbTest")->AddComponent<AbTest>();
  scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  scene.CreateObject("InputManager")->AddComponent<InputManager>();
  scene.CreateObject("Services")->AddComponent<Services>();
}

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
  BuildManagers(scene);
  ConfirmationUi* confirmation = BuildPopups(scene);
  BuildFlow(scene, confirmation);
}
