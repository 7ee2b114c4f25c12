#pragma once
// The sanding step of the play set: the customer's finger with the clean nail and the dirty nail
// laid over it, the electric nail file with its spinning bit, the dust, the drag hint and the
// finishing sparkle. Built under the play set's root, hidden.
#include <glm/vec3.hpp>


namespace eng {
class GameObject;
}
struct HandModel;
class SandingHandler;

namespace sanding {

// Tuning of the step, in the set's metres.
inline constexpr float kJumpScale = 0.04f;        // a bit's jump velocity per game unit
inline constexpr float kMoveOutSpeed = 0.06f;     // the machine leaving the table, m/s
inline constexpr float kSensitivity = 1.0f;       // the machine follows the finger one to one
inline constexpr float kTipRadius = 0.0045f;      // reach of the spinning bit around it
inline constexpr float kTipReachDown = 0.009f;    // and below it, down the sides of the nail
inline constexpr float kStartOffset = 0.016f;     // the machine waits this far right of the nail
inline constexpr float kWorkAreaShare = 0.6f;     // the tip's work area: this much of the nail round it, and the start
// The close view: where it looks from (world offset from the nail), its lens, and its rank
// above the level's work view.
inline constexpr glm::vec3 kCloseViewFrom{0.0f, 0.12f, 0.085f};
inline constexpr float kCloseViewFov = 32.0f;
inline constexpr int kCloseViewPriority = 20;

struct SandingStepObjects {
  eng::GameObject* step = nullptr;
  SandingHandler* handler = nullptr;
  eng::GameObject* machine = nullptr;
  eng::GameObject* tip = nullptr;
};

// `root` is the play set's root; `floorHeight` is the mat's top in the root's frame.
SandingStepObjects BuildSandingStep(eng::GameObject* root, const HandModel& hand, float floorHeight);

}  // namespace sanding
