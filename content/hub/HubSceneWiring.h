#pragma once
// Hooks the hub into the game scene: the hub state's references (screen, scenery, camera, coin
// counter, fade-in, buttons, quit dialog, customer spot) and the items state's coin counter.
namespace eng {
class GameObject;
}
class CharacterHandler;
class HubState;
class ItemsState;
class GameFlow;
struct HubScreen;
struct MainScreens;
struct SalonStage;

void WireHubState(HubState& hub, const MainScreens& screens, const SalonStage& stage, CharacterHandler* customers);
void WireItemsState(ItemsState& items, const MainScreens& screens, GameFlow& flow);
