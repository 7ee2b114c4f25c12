#pragma once
// The decoration step's scene on the work table ("StencilStep"), laid in the frame of the worked
// nail ("DecorationNailFrame": x across, y to the tip, the top facing -z):
//   "StencilAnchors"    one anchor per nail shape ("Stencil_<Model>"), placed and scaled so the
//                       stencil sheet's uvs map onto the nail's uvs by the shape's tiling;
//   "StencilSheet"      the stencil template (inactive): a vinyl sheet with a peel blend shape;
//   "StencilBrushRig"   the bottle and the brush (stick with handle and stem, bending tip) that
//                       come in when a colour is chosen;
//   "TutorialHand"      the hint finger that shows the swipe;
//   "AccessoryTargets"  per nail shape a target zone tagged "accessory_target" with "Normal" and
//                       "Vip" slots (sparkle and landing burst in each);
//   "Accessories"       the draggable jewels of regular and VIP levels, named "1" … "8".
namespace eng {
class Assets;
}
class CameraManager;
class PlayPhasesControl;
class StencilUiHandler;
struct HandModel;
struct PlaySet;

namespace decoration_step {

// Jewel sizes in metres: on the worked nail, and on the five fingers.
inline constexpr float kAccessorySize = 0.0075f;
inline constexpr float kFingerAccessorySize = 0.005f;

// Builds the step's scene under set.stencilStep (its handler made already).
void Build(PlaySet& set, const HandModel& hand);
// Connects the step with the screen, the phase sequencer, the cameras and the five-finger hand.
void Wire(const PlaySet& set, StencilUiHandler* ui, PlayPhasesControl* phases, CameraManager* cameras);
// The decoration's assets: colour materials, masks, pictures and finger jewels.
void RegisterDecorationAssets(eng::Assets& assets);

}  // namespace decoration_step
