#include "content/GameContent.h"

#include "content/MainSceneBuilder.h"
#include "content/Sounds.h"
#include "content/UiSprites.h"
#include "content/SplashSceneBuilder.h"
#include "engine/core/Runtime.h"

void InstallGameContent(eng::Runtime& runtime) {
  RegisterSounds(runtime.assets());
  RegisterUiSprites(runtime.assets());
  runtime.scenes().Register("Splash", BuildSplashScene);
  runtime.scenes().Register("MainScene", BuildMainScene);
}

void StartGame(eng::Runtime& runtime) { runtime.scenes().LoadScene("Splash"); }
