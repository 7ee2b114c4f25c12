#include "content/GameContent.h"

#include "content/MainSceneBuilder.h"
#include "engine/core/Runtime.h"

void InstallGameContent(eng::Runtime& runtime) {
  runtime.scenes().Register("MainScene", BuildMainScene);
}

void StartGame(eng::Runtime& runtime) { runtime.scenes().LoadScene("MainScene"); }
