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
//   "Accessories"       the draggable jewels of regular and VIP levels, named "1" … "8";
//   "DecorationCam"     the close view over the nail (inactive until the step calls for it).
#include <glm/vec3.hpp>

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

// The close view over the worked nail, from the colour choice until the design goes onto the
// whole hand. It looks from the wrist's side like the preparation steps' views, but wider: the
// jewel waits beside the nail and the brush handle rises over its tip, and both stay in view.
// Where it looks from (world offset from the nail's middle), how far towards the cuticle from
// the middle it aims (so the nail sits above the screen's middle, clear of the jewel list), its
// lens, and its rank above the level's work views.
inline constexpr glm::vec3 kCloseViewFrom{0.0f, 0.119f, 0.141f};
inline constexpr float kCloseViewAimBack = 0.012f;
inline constexpr float kCloseViewFov = 30.0f;
inline constexpr int kCloseViewPriority = 20;

// Builds the step's scene under set.stencilStep (its handler made already).
void Build(PlaySet& set, const HandModel& hand);
// Connects the step with the screen, the phase sequencer, the cameras and the five-finger hand.
void Wire(const PlaySet& set, StencilUiHandler* ui, PlayPhasesControl* phases, CameraManager* cameras);
// The decoration's assets: colour materials, masks, pictures and finger jewels.
void RegisterDecorationAssets(eng::Assets& assets);

}  // namespace decoration_step
