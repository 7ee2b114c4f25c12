#include "framework/GameFlow.h"

#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/PayManager.h"
#include "services/PublisherSdk.h"

void GameFlow::RegisterState(GameState key, State* state) { mStateMachine.Register(key, state); }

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
  if (!runtime().input().GetKeyUp(eng::Key::Escape)) return;
  // A full-screen ad takes the key itself; the screen behind it must not act on it later.
  if (PublisherSdk::Current().IsShowingFullScreenAd()) return;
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
