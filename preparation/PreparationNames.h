#pragma once
// The names of the preparation steps' objects that the player bot and the game find: the sanding
// machine and its tip over the flakes, the nail file and the filed nail, and the powdering
// screen's choice panels and acrylic brush.
#include <array>
#include <string>
#include <string_view>

#include "framework/SceneName.h"

// The preparation steps' animator names, their tags and key-frame events.
namespace preparation_animation {

inline constexpr const char* kFadeOut = "fadeOut";  // bool: a step's hint loop fades away
inline constexpr const char* kMarkerOut = "markerOut";  // bool: the filing marker leaves
// Powdering: the jar comes in; the tin leaves once the acrylic is shaped.
inline constexpr const char* kPowderIn = "powderIn";      // bool
inline constexpr const char* kStickerOut = "sticketOut";  // bool
// Powdering's key-frame events: the choice panels open, the nail is in the powder, the bead is laid.
inline constexpr const char* kActivatePowderUi = "ActivatePowderUi";
inline constexpr const char* kPowderDipped = "PowderDipped";
inline constexpr const char* kActivateMainPowder = "ActivateMainPowder";

}  // namespace preparation_animation

namespace sanding_tags {

inline constexpr const char* kOldNail = "nail";         // the old nail the machine presses
inline constexpr const char* kCleanNail = "normalNail";  // the bare nail under it
inline constexpr const char* kFlake = "dirtNail";       // a flake on the old nail

}  // namespace sanding_tags

namespace sanding_step {

inline constexpr const char* kStep = "SandingStep";
inline constexpr const char* kMachine = "SandingMachine";
inline constexpr const char* kMachineTip = "Tip";  // the spinning end that knocks the flakes off
// The flakes on the nail are the step's drawn objects named "Bit0", "Bit1", ...
inline constexpr std::string_view kFlakePrefix = "Bit";
inline std::string Flake(int index) { return std::string(kFlakePrefix) + std::to_string(index); }

inline constexpr std::array kNames = {
    SceneName{kStep},
    SceneName{kMachine, kStep},
    SceneName{kMachineTip, kMachine},
};

}  // namespace sanding_step

namespace filing_step {

inline constexpr const char* kTool = "FilingTool";
// The filed nail inside each nail-shape template, made when a level's nail comes in.
inline constexpr const char* kNailMesh = "FilingNailMesh";

inline constexpr std::array kNames = {SceneName{kTool}};

}  // namespace filing_step

namespace powdering_step {

// The two choices before the acrylic: the nail shape, then the powder (with its glow tab).
inline constexpr const char* kNailChoice = "NailSelectionPanel";
inline constexpr const char* kPowderChoice = "PowderSelectionPanel";
inline constexpr const char* kChoiceContent = "Content";  // each choice panel's row of items
inline constexpr const char* kTryButton = "TryButton";    // on a locked item: try it after a video
inline constexpr const char* kGlowTab = "GlowTab";
// Takes every touch while the bead of acrylic is laid.
inline constexpr const char* kAvoidTouch = "AvoidTouchPanel";
// The acrylic brush: its rig, the moving tool in it and the tuft that touches the nail.
inline constexpr const char* kBrushRig = "BrushRig";
inline constexpr const char* kBrush = "Brush";
inline constexpr const char* kBristles = "Bristles";
// The pulsing guide around the nail for the shape ("OutlineStiletto").
inline std::string Outline(std::string_view shapeModel) { return "Outline" + std::string(shapeModel); }

inline constexpr std::array kNames = {
    SceneName{kNailChoice},       SceneName{kPowderChoice},       SceneName{kChoiceContent, kNailChoice},
    SceneName{kChoiceContent, kPowderChoice}, SceneName{kGlowTab, kPowderChoice}, SceneName{kAvoidTouch},
    SceneName{kBrushRig},         SceneName{kBrush, kBrushRig},   SceneName{kBristles, kBrushRig},
};

}  // namespace powdering_step
