#pragma once
// The names of the decoration phase's objects that the player bot and the game find: the
// decoration screen's choices (the way, the pattern, the polish, the jewel) and, on the work
// table, the stencil brush and the jewels with the targets they land on.
#include <array>
#include <string>

#include "framework/SceneName.h"

namespace decoration_choices {

// The first panel: one button per way of decorating.
inline constexpr const char* kWays = "panel_choices";
inline constexpr const char* kStencil = "btn_stencil";
inline constexpr const char* kAccessories = "btn_accessories";
inline constexpr const char* kFreePainting = "btn_freePainting";
inline constexpr const char* kMarblePaint = "btn_marblePaint";
// The frame with the tabs over the pattern, polish and jewel lists.
inline constexpr const char* kFrame = "ChoiceFrame";
inline constexpr const char* kPatternPanel = "panel_pattern";
inline constexpr const char* kPatternList = "pattern_content";
inline constexpr const char* kNext = "btn_next";  // on from the pattern to the polish
inline constexpr const char* kColorPanel = "panel_color";
inline constexpr const char* kColorList = "color_content";
inline constexpr const char* kNormalAccessoryList = "content_normalAccessories";
inline constexpr const char* kVipAccessoryList = "content_vipAccessories";
// A pattern's entry, made when the list fills ("Pattern0" is the plain stencil).
inline std::string PatternEntry(int id) { return "Pattern" + std::to_string(id); }
// A polish bottle's entry: 0 is the skip bottle, 1 … the colours.
inline std::string ColorEntry(int index) { return "Color" + std::to_string(index); }

inline constexpr std::array kNames = {
    SceneName{kWays},         SceneName{kStencil, kWays},       SceneName{kAccessories, kWays},
    SceneName{kFreePainting, kWays}, SceneName{kMarblePaint, kWays}, SceneName{kFrame},
    SceneName{kPatternPanel, kFrame}, SceneName{kPatternList, kPatternPanel}, SceneName{kNext, kPatternPanel},
    SceneName{kColorPanel, kFrame},   SceneName{kColorList, kColorPanel},
    SceneName{kNormalAccessoryList, kFrame}, SceneName{kVipAccessoryList, kFrame},
};

}  // namespace decoration_choices

namespace decoration_set {

// The frame of the worked nail on the table, and in it a target zone per nail shape.
inline constexpr const char* kNailFrame = "DecorationNailFrame";
inline constexpr const char* kAccessoryTargets = "AccessoryTargets";
// The draggable jewels, in a list per kind of level; the target zones have a slot per kind too.
inline constexpr const char* kAccessories = "Accessories";
inline constexpr const char* kNormal = "Normal";
inline constexpr const char* kVip = "Vip";
// The polish bottle and brush that come in when a colour is chosen, and the brush's tip.
inline constexpr const char* kStencilBrushRig = "StencilBrushRig";
inline constexpr const char* kBrushTip = "BrushTip";

inline constexpr std::array kNames = {
    SceneName{kNailFrame},          SceneName{kAccessoryTargets, kNailFrame}, SceneName{kAccessories},
    SceneName{kNormal, kAccessories}, SceneName{kVip, kAccessories},          SceneName{kStencilBrushRig},
    SceneName{kBrushTip, kStencilBrushRig},
};

}  // namespace decoration_set
