#pragma once
// The names of free painting's and the master class's objects that the player bot and the game
// find: the painting step and its track along the nail, the tools dragged along it, the panel's
// finish and undo buttons, the colour buttons and the master class's row of stripe marks.
#include <array>
#include <string>
#include <string_view>

#include "framework/SceneName.h"

namespace painting_step {

inline constexpr const char* kController = "PaintableController";  // the step, shown while it runs
inline constexpr const char* kTrack = "PaintingTrack";  // the tools' way from the cuticle to the tip
// The tools: the polish brush of free painting, the master class's reveal tool, stripe tool and
// blur brush (in its blur step).
inline constexpr const char* kFreePaintingTool = "FreePaintingTool";
inline constexpr const char* kRevealTool = "RevealTool";
inline constexpr const char* kStripeTool = "StripeTool";
inline constexpr const char* kBlurStep = "BlurStep";
inline constexpr const char* kBlurBrush = "BlurBrush";
// The panel: finish, undo, and the card of colour buttons of a master class's stripe.
inline constexpr const char* kFinish = "btn_finish";
inline constexpr const char* kUndo = "btn_undo";
inline constexpr const char* kColorCanvas = "ColorCanvas";
// The row of the master class's stripe marks; a finished stripe's mark shows its "Done".
inline constexpr const char* kColorSteps = "ColorSteps";
inline constexpr const char* kStepDone = "Done";
// A colour's button, made when the colours are laid out ("Color_Sky").
inline std::string ColorButton(std::string_view colour) { return "Color_" + std::string(colour); }

inline constexpr std::array kNames = {
    SceneName{kController},  SceneName{kTrack},       SceneName{kFreePaintingTool}, SceneName{kRevealTool},
    SceneName{kStripeTool},  SceneName{kBlurStep},    SceneName{kBlurBrush, kBlurStep}, SceneName{kFinish},
    SceneName{kUndo},        SceneName{kColorCanvas}, SceneName{kColorSteps},       SceneName{kStepDone, kColorSteps},
};

}  // namespace painting_step
