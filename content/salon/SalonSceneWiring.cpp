#include "content/salon/SalonSceneWiring.h"

#include "content/salon/SalonScreenBuilder.h"
#include "content/salon/SalonStage.h"
#include "content/scenes/MainScreens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "meta/SalonState.h"

namespace {
constexpr const char* kUpgradeSound = "Sounds/Upgrade";
}

void WireSalonState(SalonState& salon, const MainScreens& screens, const SalonStage& stage) {
  SalonScreen screen = BuildSalonScreen(screens.canvas);
  // Above the hub screen, below the coin header and the popups.
  screen.root->transform().SetSiblingIndex(screens.hubScreen->transform().GetSiblingIndex() + 1);
  salon.mSalonUi = screen.ui;
  salon.coinsObj = screens.header;
  salon.fadeIn = screens.fadeIn;
  salon.mainHubScene = stage.root;
  salon.salonCamera = stage.salonCamera;
  salon.hubCamera = stage.character_cam1;
  salon.mainCamera = stage.mainCamera;
  salon.walls = eng::Refs(stage.walls);
  salon.floors = {stage.floor1, stage.floor2};
  salon.floor1 = stage.floor1;
  salon.floor2 = stage.floor2;
  salon.interior = eng::Refs(stage.interiorPieces);
  salon.audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>(kUpgradeSound);
}
