#pragma once
// Hooks the salon upgrades into the game scene: builds the salon screen (right above the hub
// screen) and gives the salon state its references to the room, the cameras, the coin counter,
// the fade-in and the upgrade sound.
namespace eng {
class GameObject;
}
class SalonState;
struct MainScreens;
struct SalonStage;

void WireSalonState(SalonState& salon, const MainScreens& screens, const SalonStage& stage);
