/*
 * Computes a customer's joint angles from a pose and a phase, then writes them to her joints.
 * SamplePose wraps the phase and hands it to the function of the pose, which fills a PoseFrame;
 * BlendPoses can mix two such frames before ApplyPoseFrame puts the result on the object. Nothing
 * is remembered between calls, so the same pose and phase give the same frame.
 */
#include "content/customers/CustomerPose.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace {

using Body = CustomerBody;
constexpr float kTau = 6.28318530717958647692f;

// These values index PoseFrame::euler and kCustomerJoints alike, so the order here must match the
// order of the names there.
enum J : std::size_t {
  Hips, Skirt, Spine, Chest, Neck, Head, ArmL, ForearmL, HandL, ArmR, ForearmR, HandR, LegL, ShinL, FootL, LegR, ShinR, FootR
};
// Compares the counts; the order has to be kept in step by hand.
static_assert(kCustomerJointCount == FootR + 1, "joint table and kCustomerJoints disagree");

// Rounding down also handles negative phases: 2.25 gives 0.25 and -0.25 gives 0.75. NaN or
// infinity becomes 0, so it can't spread through the sines into the joints.
float Wrap01(float phase) {
  if (!std::isfinite(phase)) return 0.0f;
  return phase - std::floor(phase);
}

// Arms relaxed a little away from the body, elbows soft.
void RelaxedArms(PoseFrame& f, float breath) {
  f.euler[ArmL] = {2.0f, 0.0f, -7.0f - 1.5f * breath};
  f.euler[ArmR] = {2.0f, 0.0f, 7.0f + 1.5f * breath};
  f.euler[ForearmL] = {-10.0f, 0.0f, 0.0f};
  f.euler[ForearmR] = {-10.0f, 0.0f, 0.0f};
  f.euler[HandL] = {0.0f, 0.0f, 0.0f};
  f.euler[HandR] = {0.0f, 0.0f, 0.0f};
}

PoseFrame Stand(float phase) {
  PoseFrame f;
  const float breath = std::sin(kTau * phase);
  RelaxedArms(f, breath);
  f.euler[Chest] = {-1.2f * breath, 0.0f, 0.0f};
  // The turn of the head runs one radian ahead of the breath, so nod and turn don't peak together.
  f.euler[Head] = {1.0f * breath, 3.0f * std::sin(kTau * phase + 1.0f), 2.0f};
  f.hips.y += 0.002f * breath;
  return f;
}

PoseFrame Sit(float phase) {
  PoseFrame f;
  const float breath = std::sin(kTau * phase);
  // The seat is under the thighs; the hips sit a little back on it.
  f.hips = {0.0f, Body::kSeatDrop, -0.06f};
  f.euler[Skirt] = {-24.0f, 0.0f, 0.0f};
  f.skirtLength = 0.62f;
  f.euler[Spine] = {4.0f, 0.0f, 0.0f};
  f.euler[Chest] = {2.0f - 1.0f * breath, 0.0f, 0.0f};
  f.euler[Head] = {-3.0f + 0.8f * breath, 0.0f, 3.0f};
  // Thigh, shin and foot turns add up to zero (-87 + 80 + 7), which leaves the soles level.
  for (std::size_t leg : {LegL, LegR}) f.euler[leg] = {-87.0f, 0.0f, 0.0f};
  f.euler[LegL].y = -4.0f;
  f.euler[LegR].y = 4.0f;
  for (std::size_t shin : {ShinL, ShinR}) f.euler[shin] = {80.0f, 0.0f, 0.0f};
  for (std::size_t foot : {FootL, FootR}) f.euler[foot] = {7.0f, 0.0f, 0.0f};
  // Hands resting in her lap.
  f.euler[ArmL] = {-22.0f, 0.0f, -8.0f};
  f.euler[ArmR] = {-22.0f, 0.0f, 8.0f};
  f.euler[ForearmL] = {-52.0f, 12.0f, 0.0f};
  f.euler[ForearmR] = {-52.0f, -12.0f, 0.0f};
  return f;
}

PoseFrame Wave(float phase) {
  // Starts from a standing frame held at full breath (the sine is 1 at 0.25). The lines below
  // replace most of it; the left forearm and the slight hip lift stay.
  PoseFrame f = Stand(0.25f);
  const float swing = std::sin(kTau * phase);
  // Right hand up beside her head, waving from the elbow.
  f.euler[ArmR] = {-12.0f, 0.0f, 148.0f};
  // Swings between -4 and 40 degrees, with the hand tilting in the same rhythm.
  f.euler[ForearmR] = {0.0f, 0.0f, 18.0f + 22.0f * swing};
  f.euler[HandR] = {0.0f, 0.0f, 8.0f * swing};
  f.euler[Head] = {-2.0f, 6.0f, -7.0f};
  f.euler[Chest] = {0.0f, 4.0f, -2.0f};
  f.euler[ArmL] = {4.0f, 0.0f, -10.0f};
  return f;
}

PoseFrame Cheer(float phase) {
  PoseFrame f;
  // One little hop per cycle, arms up in a V shaking with joy.
  const float hop = std::sin(0.5f * kTau * phase);
  const float shake = std::sin(kTau * 2.0f * phase);
  // The hop is half a sine: 0 at both ends of the cycle and 1 in the middle, so she lands just as
  // the phase repeats.
  f.hips.y += 0.04f * hop;
  f.euler[ArmL] = {-10.0f, 0.0f, -145.0f};
  f.euler[ArmR] = {-10.0f, 0.0f, 145.0f};
  f.euler[ForearmL] = {0.0f, 0.0f, -12.0f + 8.0f * shake};
  f.euler[ForearmR] = {0.0f, 0.0f, 12.0f - 8.0f * shake};
  f.euler[Head] = {-8.0f, 0.0f, 4.0f * shake};
  f.euler[Chest] = {-3.0f, 0.0f, 0.0f};
  // Leg, shin and foot again cancel out (-6 + 12 - 6 at the top of the hop), so the knees bend
  // while the feet stay level.
  for (std::size_t leg : {LegL, LegR}) f.euler[leg] = {-6.0f * hop, 0.0f, 0.0f};
  for (std::size_t shin : {ShinL, ShinR}) f.euler[shin] = {12.0f * hop, 0.0f, 0.0f};
  for (std::size_t foot : {FootL, FootR}) f.euler[foot] = {-6.0f * hop, 0.0f, 0.0f};
  return f;
}

// One stride: the left leg swings forward in the first half, the right in the second; arms
// swing against the legs, the pelvis turns and bobs twice per cycle.
PoseFrame Walk(float phase) {
  PoseFrame f;
  const float a = kTau * phase;
  const float s = std::sin(a);
  // The knee bends while its leg swings through: 44 degrees at c = 1, and 6 for c at or below 0.
  // The max also keeps a negative base out of pow, which would return NaN for the exponent 1.5.
  const auto knee = [](float c) { return 6.0f + 38.0f * std::pow(std::max(0.0f, c), 1.5f); };
  // Negative x swings a leg forward. At phase 0.25 the left leg is at -24 and the right at 24.
  const float legL = -24.0f * s, legR = 24.0f * s;
  const float kneeL = knee(std::cos(a)), kneeR = knee(-std::cos(a));
  f.euler[LegL] = {legL, 0.0f, 0.0f};
  f.euler[LegR] = {legR, 0.0f, 0.0f};
  f.euler[ShinL] = {kneeL, 0.0f, 0.0f};
  f.euler[ShinR] = {kneeR, 0.0f, 0.0f};
  // Feet stay near level, toes lifting on the swing.
  f.euler[FootL] = {-0.7f * (legL + kneeL), 0.0f, 0.0f};
  // Undoes 70 percent of the leg and knee turns: at phase 0.5 the right leg is at 0 and its knee
  // at 44, so the foot gets -30.8.
  f.euler[FootR] = {-0.7f * (legR + kneeR), 0.0f, 0.0f};
  f.euler[ArmL] = {18.0f * s, 0.0f, -7.0f};
  f.euler[ArmR] = {-18.0f * s, 0.0f, 7.0f};
  // The elbow bends further, from -14 to -22, while its own arm is forward.
  f.euler[ForearmL] = {-14.0f - 8.0f * std::max(0.0f, -s), 0.0f, 0.0f};
  f.euler[ForearmR] = {-14.0f - 8.0f * std::max(0.0f, s), 0.0f, 0.0f};
  f.euler[Hips] = {0.0f, 5.0f * s, 1.5f * s};
  f.euler[Chest] = {2.0f, -7.0f * s, -1.0f * s};
  f.euler[Head] = {0.0f, 2.0f * s, 1.5f * std::cos(2.0f * a)};
  // Highest as the legs pass each other (phase 0 and 0.5) and 0.024 lower when they are furthest
  // apart. Subtracting 0.012 keeps the hips from rising above standing height.
  f.hips.y += 0.012f * std::cos(2.0f * a) - 0.012f;
  return f;
}

}  // namespace

PoseFrame SamplePose(Pose pose, float phase) {
  phase = Wrap01(phase);
  switch (pose) {
    case Pose::Sit: return Sit(phase);
    case Pose::Wave: return Wave(phase);
    case Pose::Walk: return Walk(phase);
    case Pose::Cheer: return Cheer(phase);
    case Pose::Stand: break;
  }
  // Placed after the switch so that a value outside the enum also stands.
  return Stand(phase);
}

// Angles are mixed as plain numbers, not by the shorter way round: an arm going from 148 to 7 is
// at 77.5 halfway. t is clamped, so a blend can't overshoot either frame.
PoseFrame BlendPoses(const PoseFrame& a, const PoseFrame& b, float t) {
  t = eng::mathf::Clamp01(t);
  PoseFrame out;
  for (std::size_t i = 0; i < kCustomerJointCount; ++i) out.euler[i] = a.euler[i] + (b.euler[i] - a.euler[i]) * t;
  out.hips = a.hips + (b.hips - a.hips) * t;
  out.skirtLength = a.skirtLength + (b.skirtLength - a.skirtLength) * t;
  return out;
}

void ApplyPoseFrame(eng::GameObject* customer, const PoseFrame& frame) {
  if (!customer) return;
  eng::Transform& root = customer->transform();
  // Joints are looked up by name on each call, so no pointers are kept that could outlive the
  // customer.
  for (std::size_t i = 0; i < kCustomerJointCount; ++i) {
    eng::Transform* joint = root.FindDeep(kCustomerJoints[i]);
    if (!joint) continue;
    joint->localRotation = eng::mathf::QuatFromEuler(frame.euler[i]);
    // Position is written for the hips and scale for the skirt; the other joints keep the offsets
    // they were built with and are just turned.
    if (i == Hips) joint->localPosition = frame.hips;
    if (i == Skirt) joint->localScale = {1.0f, frame.skirtLength, 1.0f};
  }
}

void ApplyPose(eng::GameObject* customer, Pose pose, float phase) { ApplyPoseFrame(customer, SamplePose(pose, phase)); }

void ApplyWalkPose(eng::GameObject* customer, float phase) { ApplyPose(customer, Pose::Walk, phase); }
