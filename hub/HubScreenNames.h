#pragma once
// The names of the salon front's screen and of the buttons the player (and the bot) presses on
// it: Play, the VIP and layered-nail offers, and the menu down the right side.
#include <array>

#include "framework/SceneName.h"

namespace hub_screen {

inline constexpr const char* kScreen = "HubScreen";
inline constexpr const char* kPlay = "PlayButton";
// The special customers' offers; each has its start button and its skip button.
inline constexpr const char* kVipButton = "VipButton";
inline constexpr const char* kVipSkipButton = "VipSkipButton";
inline constexpr const char* kLayeredNailButton = "LayeredNailButton";
inline constexpr const char* kLayeredNailSkipButton = "LayeredNailSkipButton";
// The menu, top to bottom.
inline constexpr const char* kSettings = "SettingsButton";
inline constexpr const char* kSalon = "SalonButton";
inline constexpr const char* kTools = "ToolsButton";
inline constexpr const char* kNailShapes = "NailShapesButton";
inline constexpr const char* kCollection = "CollectionButton";
// The popup of the items the level gave.
inline constexpr const char* kItemsPopup = "ItemsPopup";
// The customer's speech bubble: on its backdrop the nail or the powder she asks for.
inline constexpr const char* kRequestBubble = "CustomerRequest";
inline constexpr const char* kRequestBackdrop = "backgrnd";
inline constexpr const char* kRequestNail = "img_nail";
inline constexpr const char* kRequestPowder = "img_powder";

inline constexpr std::array kNames = {
    SceneName{kScreen},
    SceneName{kPlay, kScreen},
    SceneName{kVipButton, kScreen},
    SceneName{kVipSkipButton, kScreen},
    SceneName{kLayeredNailButton, kScreen},
    SceneName{kLayeredNailSkipButton, kScreen},
    SceneName{kSettings, kScreen},
    SceneName{kSalon, kScreen},
    SceneName{kTools, kScreen},
    SceneName{kNailShapes, kScreen},
    SceneName{kCollection, kScreen},
    SceneName{kItemsPopup},
    SceneName{kRequestBubble, kScreen},
    SceneName{kRequestNail, kRequestBubble},
    SceneName{kRequestPowder, kRequestBubble},
};

}  // namespace hub_screen
