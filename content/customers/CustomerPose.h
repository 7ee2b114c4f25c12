#pragma once
// Poses of a built customer (BuildCustomer) as joint rotations, until her animations exist and
// for the code that drives them: standing with a gentle breath, sitting on the chair with her
// hands in her lap, waving, cheering, and a walk cycle.
//
// `phase` runs 0..1 through one cycle of the pose's motion (a breath, a wave of the hand, one
// full stride, one hop) and repeats with period 1, so time × speed can be passed straight in.
// Stand, Wave, Walk and Cheer keep the soles on the root's y = 0; Sit puts the underside of the
// thighs on the root's y = 0 (place the root on the seat).
#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "content/customers/CustomerBuilder.h"

namespace eng {
class GameObject;
}

enum class Pose { Stand, Sit, Wave, Walk, Cheer };

// How far one walk cycle (two steps) carries her, in metres: move the root this far per unit
// of phase so the feet do not slide.
inline constexpr float kWalkCycleLength = 1.1f;

inline constexpr std::size_t kCustomerJointCount = std::size(kCustomerJoints);

// One frame of a pose: Euler angles (degrees, the engine's order) per joint in kCustomerJoints
// order, and where the Hips joint sits in the root.
struct PoseFrame {
  std::array<glm::vec3, kCustomerJointCount> euler{};
  glm::vec3 hips{0.0f, CustomerBody::kHipHeight, 0.0f};
  // The skirt's length as a fraction of its full length (it gathers up over the lap to sit).
  float skirtLength = 1.0f;
};

// The frame of `pose` at `phase`.
PoseFrame SamplePose(Pose pose, float phase);
// A frame between two (t = 0: a, 1: b), for blending from one pose into the next.
PoseFrame BlendPoses(const PoseFrame& a, const PoseFrame& b, float t);
// Sets the customer's joints to the frame. Joints that are missing are skipped.
void ApplyPoseFrame(eng::GameObject* customer, const PoseFrame& frame);
// SamplePose + ApplyPoseFrame.
void ApplyPose(eng::GameObject* customer, Pose pose, float phase);
// The walk cycle: ApplyPose(customer, Pose::Walk, phase).
void ApplyWalkPose(eng::GameObject* customer, float phase);
