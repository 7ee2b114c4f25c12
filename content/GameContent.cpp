/*
 * Fills the runtime's tables before play: shaders, sounds, pictures and other assets first, then
 * the two scenes by name. StartGame asks for "Splash" by the name registered here, so
 * InstallGameContent has to run before it.
 */
#include "content/GameContent.h"

#include "content/decoration/DecorationStep.h"
#include "content/hub/HubPictures.h"
#include "content/meta/ToolIcons.h"
#include "content/painting/PolishColors.h"
#include "content/preparation/powdering/PowderingAssets.h"
#include "content/rewards/RewardArt.h"
#include "content/salon/SalonUpgradeLooks.h"
#include "content/sanding/SandingAssets.h"
#include "content/scenes/MainSceneBuilder.h"
#include "content/shaders/GameShaders.h"
#include "content/sounds/Sounds.h"
#include "content/ui/UiSprites.h"
#include "content/scenes/SplashSceneBuilder.h"
#include "engine/core/Runtime.h"

void InstallGameContent(eng::Runtime& runtime) {
  RegisterGameShaders();
  RegisterSounds(runtime.assets());
  sanding::RegisterSandingAssets(runtime.assets());
  RegisterUiSprites(runtime.assets());
  RegisterHubPictures(runtime.assets());
  polish_colors::RegisterPictures(runtime.assets());
  powdering_assets::RegisterPowderingAssets(runtime.assets());
  decoration_step::RegisterDecorationAssets(runtime.assets());
  RegisterSalonUpgradeLooks(runtime.assets());
  reward_art::RegisterRewardArt(runtime.assets());
  RegisterToolIcons(runtime.assets());
  // The builder is handed over as a function and not called here. The name must stay the same as
  // the one StartGame loads.
  runtime.scenes().Register("Splash", BuildSplashScene);
  runtime.scenes().Register("MainScene", BuildMainScene);
}

void StartGame(eng::Runtime& runtime) { runtime.scenes().LoadScene("Splash"); }
