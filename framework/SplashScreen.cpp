/*
 * Waits minimumShowSeconds after Start and then loads the game scene.
 */
#include "framework/SplashScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/DNVelaManager.h"

void SplashScreen::Awake() {
  eng::Debug::Log("ZP_DEBUG:: SplashScreen: Start");
  // There is no remote configuration to wait for.
  isRemoteReady = true;
}

void SplashScreen::Start() {
  Invoke("LoadMainGameScene", minimumShowSeconds, [this] { LoadMainGameScene(); });
}

void SplashScreen::LoadMainGameScene() {
  eng::Debug::Log("ZP_DEBUG:: SplashScreen: LoadMainGameScene...");
  // The event is sent before the scene change; without a DNVelaManager it is skipped and loading
  // goes on.
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("app_loading_show");
  runtime().scenes().LoadScene(kGameScene);
}
