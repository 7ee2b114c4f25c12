#pragma once
// The hub screen on the main canvas: the day card with the level's pips, the next-unlock panel,
// the menu buttons down the right side (settings, salon, tools, nail shapes, collection; the
// salon's and tools' first child is their badge), the customer's request bubble, the Play
// button and the VIP and layered-nail offers. Object names the bot and tests look for:
// "PlayButton", "VipButton", "VipSkipButton", "LayeredNailButton", "LayeredNailSkipButton",
// "SalonButton", "ToolsButton", "NailShapesButton", "CollectionButton", "SettingsButton".
namespace eng {
class GameObject;
}
class HubUi;
class HubUiEvents;

struct HubScreen {
  eng::GameObject* root = nullptr;  // "HubScreen", inactive until the hub is entered
  HubUi* ui = nullptr;
  HubUiEvents* events = nullptr;
  eng::GameObject* playButton = nullptr;
  eng::GameObject* btn_salon = nullptr;
  eng::GameObject* btn_tools = nullptr;
};

HubScreen BuildHubScreen(eng::GameObject* canvas);

// The items popup under the popup holder; `close` is its close button's object.
class ItemsPopupUi;
ItemsPopupUi* BuildItemsPopup(eng::GameObject* popupHolder, eng::GameObject*& close);
