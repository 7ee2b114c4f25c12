#pragma once
// The names of the salon screen's buttons, which the screen is built with and the player bot
// presses: the three upgrade tracks (top row first), each with a buy and a video button, and the
// button that starts the next day.
#include <array>
#include <string>
#include <string_view>

#include "framework/SceneName.h"
#include "meta/MetaScreenNames.h"

namespace salon_screen {

inline constexpr const char* kScreen = "SalonScreen";
inline constexpr std::array<const char*, 3> kTracks = {"Interior", "Wall", "Floor"};
inline constexpr const char* kStartNewDay = "btn_startNewDay";

inline std::string BuyButton(std::string_view track) { return "btn_buy" + std::string(track); }
inline std::string WatchAdButton(std::string_view track) { return "btn_watchAd" + std::string(track); }

// The fixed names; the tracks' buttons are made from kTracks.
inline constexpr std::array kNames = {
    SceneName{kScreen},
    SceneName{kStartNewDay, kScreen},
    SceneName{menu_screens::kBackButton, kScreen},
};

}  // namespace salon_screen
