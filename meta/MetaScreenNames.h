#pragma once
// The names of the menu screens the salon front opens (tools, settings, collection) and of what
// the player (and the bot) presses on them. Every menu screen, the salon's upgrades too, leaves
// by its own "BackButton".
#include <array>
#include <string>
#include <string_view>

#include "framework/SceneName.h"
#include "progress/GameEnums.h"

namespace menu_screens {
inline constexpr const char* kBackButton = "BackButton";
// A page of entries (tools, snapshots, ...) holds them in its scrolled list of this name.
inline constexpr const char* kPageContent = "Content";
// The parts of an entry the screens fill in: its picture, its caption (a locked entry's day), its
// hidden id; and of a progress block, its count and its fill.
inline constexpr const char* kEntryPicture = "img";
inline constexpr const char* kEntryText = "text";
inline constexpr const char* kEntryId = "id";
inline constexpr const char* kProgressFill = "progress";
}  // namespace menu_screens

namespace tools_screen {

inline constexpr const char* kScreen = "ToolsScreen";
inline constexpr const char* kFilerTab = "filerTab";
inline constexpr const char* kStickerTab = "stickerTab";
inline constexpr const char* kMachineTab = "machineTab";

// A tool's entry in its list, made when the list opens ("Tool_FilingB").
inline std::string ToolEntry(std::string_view tool) { return "Tool_" + std::string(tool); }
inline std::string ToolEntry(Filing tool) { return ToolEntry(ToString(tool)); }
inline std::string ToolEntry(Sticker tool) { return ToolEntry(ToString(tool)); }
inline std::string ToolEntry(Machine tool) { return ToolEntry(ToString(tool)); }
// A tool entry's equipped mark (stickers carry theirs as first child) and its claim button.
inline constexpr const char* kEquippedMark = "equiped";
inline constexpr const char* kClaimButton = "btn_claim";

inline constexpr std::array kNames = {
    SceneName{kScreen}, SceneName{kFilerTab, kScreen}, SceneName{kStickerTab, kScreen},
    SceneName{kMachineTab, kScreen}, SceneName{menu_screens::kBackButton, kScreen},
};

}  // namespace tools_screen

namespace settings_screen {

inline constexpr const char* kScreen = "SettingsScreen";
// Each switch, and its mark that shows while the setting is on.
inline constexpr const char* kHaptics = "HapticsToggle";
inline constexpr const char* kHapticsOn = "img_hapticsActive";
inline constexpr const char* kSound = "SoundToggle";
inline constexpr const char* kSoundOn = "img_soundActive";
inline constexpr const char* kSfx = "SFXToggle";
inline constexpr const char* kSfxOn = "img_sfxActive";

inline constexpr std::array kNames = {
    SceneName{kScreen},          SceneName{kHaptics, kScreen}, SceneName{kHapticsOn, kHaptics},
    SceneName{kSound, kScreen},  SceneName{kSoundOn, kSound},  SceneName{kSfx, kScreen},
    SceneName{kSfxOn, kSfx},     SceneName{menu_screens::kBackButton, kScreen},
};

}  // namespace settings_screen

namespace collection_screen {

inline constexpr const char* kScreen = "CollectionScreen";
inline constexpr const char* kSnapTab = "SnapTab";
inline constexpr const char* kPowderTab = "PowderTab";
inline constexpr const char* kNailTab = "NailTab";
// The snapshot page; each saved snapshot is an entry "Snap_<name>" in its list.
inline constexpr const char* kSnapsPage = "panel_snaps";
inline constexpr std::string_view kSnapshotPrefix = "Snap_";
inline std::string SnapshotEntry(std::string_view snapshot) { return std::string(kSnapshotPrefix) + std::string(snapshot); }
// A snapshot entry's file path (hidden) and its save button.
inline constexpr const char* kSnapshotPath = "filePath";
inline constexpr const char* kSaveButton = "SaveButton";

inline constexpr std::array kNames = {
    SceneName{kScreen},           SceneName{kSnapTab, kScreen},         SceneName{kPowderTab, kScreen},
    SceneName{kNailTab, kScreen}, SceneName{kSnapsPage, kScreen},       SceneName{menu_screens::kPageContent, kSnapsPage},
    SceneName{menu_screens::kBackButton, kScreen},
};

}  // namespace collection_screen
