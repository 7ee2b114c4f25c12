#include "content/GameContent.h"

#include "content/sanding/SandingAssets.h"
#include "content/scenes/MainSceneBuilder.h"
#include "content/sounds/Sounds.h"
#include "content/ui/UiSprites.h"
#include "content/scenes/SplashSceneBuilder.h"
#include "engine/core/Runtime.h"

void InstallGameContent(eng::Runtime& runtime) {
  RegisterSounds(runtime.assets());
  sanding::RegisterSandingAssets(runtime.assets());
  RegisterUiSprites(runtime.assets());
  runtime.scenes().Register("Splash", BuildSplashScene);
  runtime.scenes().Register("MainScene", BuildMainScene);
}

void StartGame(eng::Runtime& runtime) { runtime.scenes().LoadScene("Splash"); }
