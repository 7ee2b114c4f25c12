#pragma once
// The names of a level's set and of the play phases' screen: the set on the table, the screen
// with one panel per phase, each panel's progress bar and its end message. The player bot tells
// the level and its phases apart by them.
#include <array>

#include "framework/SceneName.h"

namespace play_screen {

inline constexpr const char* kSet = "GamePlayScene";  // the level's 3D set, hidden outside a level
inline constexpr const char* kUi = "GameplayUi";      // the screen of the play phases
inline constexpr const char* kSandingPanel = "SandingPanel";
inline constexpr const char* kPowderingPanel = "PowderingPanel";
inline constexpr const char* kFilingPanel = "FilingPanel";
inline constexpr const char* kDecorationPanel = "DecorationPanel";
// The fill of a panel's progress bar, and the "well done" line a finished step shows.
inline constexpr const char* kProgressFiller = "ProgressFiller";
inline constexpr const char* kEndMessage = "EndMessage";

inline constexpr std::array kNames = {
    SceneName{kSet},
    SceneName{kUi},
    SceneName{kSandingPanel, kUi},
    SceneName{kPowderingPanel, kUi},
    SceneName{kFilingPanel, kUi},
    SceneName{kDecorationPanel, kUi},
    SceneName{kProgressFiller, kSandingPanel},
    SceneName{kProgressFiller, kPowderingPanel},
    SceneName{kProgressFiller, kFilingPanel},
    SceneName{kEndMessage, kSandingPanel},
    SceneName{kEndMessage, kPowderingPanel},
};

}  // namespace play_screen
