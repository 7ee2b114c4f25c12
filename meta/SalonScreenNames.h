#pragma once
// The names of the salon screen's buttons, which the screen is built with and the player bot
// presses: the three upgrade tracks (top row first), each with a buy and a video button, and the
// button that starts the next day.
#include <array>
#include <string>
#include <string_view>

namespace salon_screen {

inline constexpr std::array<const char*, 3> kTracks = {"Interior", "Wall", "Floor"};
inline constexpr const char* kStartNewDay = "btn_startNewDay";

inline std::string BuyButton(std::string_view track) { return "btn_buy" + std::string(track); }
inline std::string WatchAdButton(std::string_view track) { return "btn_watchAd" + std::string(track); }

}  // namespace salon_screen
