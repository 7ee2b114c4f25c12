#pragma once
// The powdering step's scene on the work table: the liquid cup, the powder tin, the acrylic brush
// on its holder, the target marker, the sticker, the sparkles along the finished nail, and the
// step's animator whose clips dip the brush and call the step at their key frames.
#include <glm/glm.hpp>

namespace eng {
class GameObject;
}
class HandModel;
class PowderStepHandler;

namespace powdering_step {

// Brush-rig units are 2 mm: the brush holder's drag, bounds and heights are in these units.
inline constexpr float kRigUnit = 0.002f;
// The close view over the nail while the bead is brushed, low enough that the brush handle rises
// behind the nail instead of covering it: where it looks from (world offset from
// the nail's middle), its lens, and its rank above the level's work view.
inline constexpr glm::vec3 kCloseViewFrom{0.0f, 0.08f, 0.095f};
inline constexpr float kCloseViewFov = 24.0f;
inline constexpr int kCloseViewPriority = 20;

// Builds "PowderingStep" under `parent` (the play set's root, y up, +z towards the fingertips);
// `tableBelow` is how far the table top lies below the root. Returns the step, hidden.
PowderStepHandler* Build(eng::GameObject* parent, const HandModel& hand, float tableBelow);

}  // namespace powdering_step
