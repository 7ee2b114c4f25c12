#pragma once
// The first scene's component: it shows the splash picture and loads the game scene.
#include "engine/core/Component.h"

class SplashScreen : public eng::ComponentOf<SplashScreen> {
 public:
  static constexpr const char* kGameScene = "MainScene";

  bool isRemoteReady = false;
  // The splash picture stays at least this long, so the player sees it even on a fast machine.
  float minimumShowSeconds = 1.0f;

  void Awake() override;
  void Start() override;
  void LoadMainGameScene();
};
