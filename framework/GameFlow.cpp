/*
 * Connects the screen components to the state machine, picks the first screen and hands the back
 * key on. Awake has to fill the machine before Start switches it.
 */
#include "framework/GameFlow.h"

#include "engine/core/Runtime.h"
#include "hub/HubState.h"
#include "hub/ItemsState.h"
#include "level/GameplayState.h"
#include "meta/CollectionState.h"
#include "meta/SalonState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/PayManager.h"

void GameFlow::Awake() {
  mStateMachine = StateMachine<GameState>({
      {GameState::Play, GetComponent<GameplayState>()},
      {GameState::Hub, GetComponent<HubState>()},
      {GameState::Items, GetComponent<ItemsState>()},
      {GameState::Salon, GetComponent<SalonState>()},
      {GameState::Collection, GetComponent<CollectionState>()},
      {GameState::Tools, GetComponent<ToolsState>()},
      {GameState::Settings, GetComponent<SettingsState>()},
  });
}

void GameFlow::Start() {
  Invoke("ShowHT", 1.0f, [this] { ShowHT(); });
  Progress& progress = Progress::Instance();
  lastMilstone = progress.CurrentMilestone();
  // Levels count on through rounds of 105: level 1 with multiplier 0 gives 1 and opens Play, while
  // level 1 with multiplier 1 gives 106 and opens the hub.
  const int globalLevel = progress.CurrentLevel() + progress.LevelMultiplier() * 105;
  // A brand-new player goes straight into the first customer's level.
  _SwitchState(globalLevel == 1 ? GameState::Play : GameState::Hub);
}

void GameFlow::Update() {
  // Reacts to the release, so holding the key down does not repeat the action.
  if (!runtime().input().GetKeyUp(eng::Key::Escape)) return;
  // Where the pay service handles leaving the game, the current screen is not asked.
  if (PayManager::IsSupportExit()) {
    PayManager::OpenExitGame();
    return;
  }
  if (State* current = mStateMachine.GetCurrentState()) current->OnBackButtonPressed();
}

void GameFlow::ShowHT() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->ShowAdBanner();
}

void GameFlow::FadeInEffect() {
  if (fadeIn) fadeIn->SetActive(true);
}
