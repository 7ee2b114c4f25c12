#include "content/customers/CustomerAnimations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "content/customers/CustomerPose.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "hub/CharacterAnimationNames.h"

namespace {

constexpr float kSampleRate = 20.0f;   // keys per second
constexpr float kTurnSeconds = 0.9f;   // the shuffle round to face the chair (or the door)
constexpr float kSitSeconds = 1.1f;    // sitting down, and standing up again
constexpr float kCheerSeconds = 2.0f;
constexpr float kSittingLoop = 4.0f;   // one slow breath
constexpr float kShuffle = 0.45f;      // how much of a full stride the turning steps are

// Joint paths below the customer's root, in kCustomerJoints order.
const char* const kJointPaths[] = {
    "Hips",
    "Hips/Skirt",
    "Hips/Spine",
    "Hips/Spine/Chest",
    "Hips/Spine/Chest/Neck",
    "Hips/Spine/Chest/Neck/Head",
    "Hips/Spine/Chest/ArmL",
    "Hips/Spine/Chest/ArmL/ForearmL",
    "Hips/Spine/Chest/ArmL/ForearmL/HandL",
    "Hips/Spine/Chest/ArmR",
    "Hips/Spine/Chest/ArmR/ForearmR",
    "Hips/Spine/Chest/ArmR/ForearmR/HandR",
    "Hips/LegL",
    "Hips/LegL/ShinL",
    "Hips/LegL/ShinL/FootL",
    "Hips/LegR",
    "Hips/LegR/ShinR",
    "Hips/LegR/ShinR/FootR",
};
static_assert(std::size(kJointPaths) == kCustomerJointCount, "one path per joint");

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Degrees b moved to within half a turn of a.
float NearestAngle(float a, float b) {
  while (b - a > 180.0f) b -= 360.0f;
  while (b - a < -180.0f) b += 360.0f;
  return b;
}

float Heading(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

// One moment of a clip: her pose and where her root is.
struct Moment {
  PoseFrame pose;
  glm::vec3 root{0.0f};
  float yaw = 0.0f;
};
using Motion = std::function<Moment(float t)>;

// A smooth path through the points (Catmull-Rom), walked by arc length.
class FloorPath {
 public:
  explicit FloorPath(const std::vector<glm::vec3>& points) {
    const int n = static_cast<int>(points.size());
    for (int i = 0; i + 1 < n; ++i) {
      const glm::vec3 p0 = points[std::max(i - 1, 0)], p1 = points[i], p2 = points[i + 1],
                      p3 = points[std::min(i + 2, n - 1)];
      for (int k = 0; k < 24; ++k) {
        const float t = k / 24.0f, t2 = t * t, t3 = t2 * t;
        samples_.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
      }
    }
    samples_.push_back(points.back());
    lengths_.push_back(0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
      lengths_.push_back(lengths_.back() + glm::length(samples_[i] - samples_[i - 1]));
    }
  }
  float length() const { return lengths_.back(); }
  glm::vec3 At(float s) const {
    s = std::clamp(s, 0.0f, length());
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    const std::size_t i = std::clamp<std::size_t>(it - lengths_.begin(), 1, samples_.size() - 1);
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0.0f ? (s - lengths_[i - 1]) / span : 0.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
  }
  // The way she faces at s, looking a little ahead so corners turn smoothly.
  float HeadingAt(float s) const {
    const float a = std::clamp(s - 0.2f, 0.0f, length() - 0.05f);
    const float b = std::clamp(s + 0.2f, a + 0.05f, length());
    return Heading(At(a), At(b));
  }

 private:
  std::vector<glm::vec3> samples_;
  std::vector<float> lengths_;
};

// A stride of `amount` (0 standing .. 1 a full step) at walk phase `phase`.
PoseFrame Stride(float phase, float amount) {
  return BlendPoses(SamplePose(Pose::Stand, 0.0f), SamplePose(Pose::Walk, phase), amount);
}

// Writes the motion into a clip: one key per sample for every joint angle, the hips, the
// skirt's length and the root, with smooth tangents.
std::shared_ptr<eng::AnimationClip> Record(const char* name, float length, bool loop, const Motion& motion) {
  const int count = std::max(2, static_cast<int>(std::ceil(length * kSampleRate)) + 1);
  const float dt = length / (count - 1);
  std::vector<Moment> moments;
  for (int i = 0; i < count; ++i) moments.push_back(motion(i * dt));

  auto clip = std::make_shared<eng::AnimationClip>(name, loop);
  auto channel = [&](eng::AnimationBinding binding, const std::function<float(const Moment&)>& value) {
    std::vector<eng::Keyframe> keys(count);
    for (int i = 0; i < count; ++i) keys[i] = {i * dt, value(moments[i]), 0.0f, 0.0f};
    for (int i = 0; i < count; ++i) {
      const int a = std::max(i - 1, 0), b = std::min(i + 1, count - 1);
      const float slope = (keys[b].value - keys[a].value) / ((b - a) * dt);
      keys[i].inTangent = keys[i].outTangent = slope;
    }
    clip->AddCurve(std::move(binding), eng::AnimationCurve(std::move(keys)));
  };
  for (std::size_t j = 0; j < kCustomerJointCount; ++j) {
    for (int axis = 0; axis < 3; ++axis) {
      channel(eng::AnimationBinding::LocalEuler(kJointPaths[j], axis),
              [j, axis](const Moment& m) { return m.pose.euler[j][axis]; });
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    channel(eng::AnimationBinding::LocalPosition("Hips", axis), [axis](const Moment& m) { return m.pose.hips[axis]; });
    channel(eng::AnimationBinding::LocalPosition("", axis), [axis](const Moment& m) { return m.root[axis]; });
  }
  channel(eng::AnimationBinding::LocalScale("Hips/Skirt", 1), [](const Moment& m) { return m.pose.skirtLength; });
  channel(eng::AnimationBinding::LocalEuler("", 0), [](const Moment&) { return 0.0f; });
  channel(eng::AnimationBinding::LocalEuler("", 1), [](const Moment& m) { return m.yaw; });
  channel(eng::AnimationBinding::LocalEuler("", 2), [](const Moment&) { return 0.0f; });
  clip->SetLength(length);
  return clip;
}

// Walks the path from its start, then shuffles round on the spot to `endYaw` while stepping to
// `endAt`. Answers the motion and its length.
struct Walk {
  Motion motion;
  float length = 0.0f;
};
Walk WalkAlong(std::vector<glm::vec3> points, float speed, glm::vec3 endAt, float endYaw, float startYaw,
               bool turnFirst) {
  auto path = std::make_shared<FloorPath>(points);
  const float walkTime = path->length() / speed;
  // Headings made continuous from where she faces at the start.
  const float firstHeading = NearestAngle(startYaw, path->HeadingAt(0.0f));
  const float turnIn = turnFirst ? kTurnSeconds : 0.0f;
  Walk w;
  w.length = turnIn + walkTime + kTurnSeconds;
  w.motion = [=](float t) {
    Moment m;
    if (t < turnIn) {
      // Turn on the spot towards the way out.
      const float u = t / turnIn;
      m.root = points.front();
      m.yaw = startYaw + (firstHeading - startYaw) * Smooth(u);
      m.pose = Stride(t / kTurnSeconds * 0.5f, kShuffle * std::sin(3.14159f * u));
      return m;
    }
    const float tw = t - turnIn;
    if (tw < walkTime) {
      const float s = tw * speed;
      m.root = path->At(s);
      // Unwrapped against the first heading (the paths turn less than half a turn).
      m.yaw = NearestAngle(firstHeading, path->HeadingAt(s));
      // Ease into the stride at the start and down to the turning steps at the end.
      const float in = Smooth(tw / 0.35f);
      const float out = kShuffle + (1.0f - kShuffle) * Smooth((walkTime - tw) / 0.35f);
      m.pose = Stride(s / kWalkCycleLength, std::min(in, out));
      return m;
    }
    const float u = std::min((tw - walkTime) / kTurnSeconds, 1.0f);
    const float lastHeading = NearestAngle(firstHeading, path->HeadingAt(path->length()));
    const float target = NearestAngle(lastHeading, endYaw);
    m.root = path->At(path->length()) + (endAt - path->At(path->length())) * Smooth(u);
    m.yaw = lastHeading + (target - lastHeading) * Smooth(u);
    const float phase = path->length() / kWalkCycleLength + (tw - walkTime) / kTurnSeconds * 0.8f;
    m.pose = Stride(phase, kShuffle * (1.0f - Smooth(u)));
    return m;
  };
  return w;
}

// Sitting on the salon's chair: the seat is a little high for her, so her thighs slope down
// from it and her shins stand straight, keeping her feet on the floor.
PoseFrame SitOnChair(float phase) {
  PoseFrame f = SamplePose(Pose::Sit, phase);
  for (std::size_t i = 0; i < kCustomerJointCount; ++i) {
    const std::string_view joint = kCustomerJoints[i];
    if (joint == "LegL" || joint == "LegR") f.euler[i].x = -72.0f;
    if (joint == "ShinL" || joint == "ShinR") f.euler[i].x = 70.0f;
    if (joint == "FootL" || joint == "FootR") f.euler[i].x = 2.0f;
  }
  return f;
}

// From standing in front of the chair down onto the seat (u 0..1); reversed, standing up.
Moment SitDown(const CustomerWalkPath& p, float u) {
  Moment m;
  const float k = Smooth(u);
  m.root = p.chairFront + (p.seat - p.chairFront) * k;
  m.yaw = p.seatYaw;
  m.pose = BlendPoses(SamplePose(Pose::Stand, 0.0f), SitOnChair(0.0f), k);
  return m;
}

// Stand up, optionally cheer, then walk back out through the door.
Motion Leave(const CustomerWalkPath& p, bool cheer, float& length) {
  std::vector<glm::vec3> out = {p.chairFront};
  out.insert(out.end(), p.doorToChair.rbegin(), p.doorToChair.rend());
  const Walk walk = WalkAlong(out, p.walkSpeed, out.back(), Heading(out[out.size() - 2], out.back()), p.seatYaw, true);
  const float cheerTime = cheer ? kCheerSeconds : 0.0f;
  length = kSitSeconds + cheerTime + walk.length;
  return [=](float t) {
    if (t < kSitSeconds) return SitDown(p, 1.0f - t / kSitSeconds);
    if (t < kSitSeconds + cheerTime) {
      const float c = t - kSitSeconds;
      Moment m;
      m.root = p.chairFront;
      m.yaw = p.seatYaw;
      const float weight = Smooth(c / 0.25f) * Smooth((cheerTime - c) / 0.3f);
      m.pose = BlendPoses(SamplePose(Pose::Stand, 0.0f), SamplePose(Pose::Cheer, c / 0.9f), weight);
      return m;
    }
    return walk.motion(t - kSitSeconds - cheerTime);
  };
}

}  // namespace

CustomerWalkPath SalonCustomerPath() {
  CustomerWalkPath p;
  // From just behind the door in the back wall (x -1.9, z 4) into the room, round to the left
  // of the chair of the manicure table, whose seat is at (0.55, 0.47, 1.8).
  p.doorToChair = {{-1.9f, 0.0f, 4.35f}, {-1.9f, 0.0f, 3.3f}, {-1.25f, 0.0f, 2.4f}, {-0.4f, 0.0f, 1.7f}, {0.05f, 0.0f, 1.6f}};
  p.chairFront = {0.55f, 0.0f, 1.58f};
  p.seat = {0.55f, 0.47f, 1.8f};
  p.seatYaw = 180.0f;
  return p;
}

CustomerClips BuildCustomerClips(const CustomerWalkPath& p) {
  CustomerClips clips;
  const Walk in = WalkAlong(p.doorToChair, p.walkSpeed, p.chairFront, p.seatYaw,
                            Heading(p.doorToChair[0], p.doorToChair[1]), false);
  clips.walkIn = Record("walk_in", in.length, false, in.motion);
  clips.walkIn->AddEvent(in.length, character_animation::kMovedIn);

  clips.sitDown = Record("sit_down", kSitSeconds, false, [&p](float t) { return SitDown(p, t / kSitSeconds); });
  clips.sitDown->AddEvent(kSitSeconds, character_animation::kSitting);

  clips.sitting = Record(character_animation::kSittingState, kSittingLoop, true, [&p](float t) {
    Moment m = SitDown(p, 1.0f);
    m.pose = SitOnChair(t / kSittingLoop);
    return m;
  });

  float length = 0.0f;
  const Motion walkOut = Leave(p, true, length);
  clips.walkOut = Record("walk_out", length, false, walkOut);
  clips.walkOut->AddEvent(kSitSeconds, character_animation::kHappyConfetti);
  clips.walkOut->AddEvent(length, character_animation::kMovedOut);

  const Motion skip = Leave(p, false, length);
  clips.skipWalkOut = Record("skip_walk_out", length, false, skip);
  clips.skipWalkOut->AddEvent(length, character_animation::kMovedOut);
  return clips;
}

std::shared_ptr<eng::AnimatorController> BuildCustomerController(const CustomerWalkPath& path) {
  const CustomerClips clips = BuildCustomerClips(path);
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->AddParameter(character_animation::kWalkOut, eng::AnimatorParameterType::Bool);
  ctl->AddParameter(character_animation::kSkipWalkOut, eng::AnimatorParameterType::Bool);
  ctl->AddState("walk_in", clips.walkIn);
  ctl->AddState("sit_down", clips.sitDown);
  ctl->AddState(character_animation::kSittingState, clips.sitting);
  ctl->AddState("walk_out", clips.walkOut);
  ctl->AddState("skip_walk_out", clips.skipWalkOut);
  ctl->AddTransition("walk_in", "sit_down").ExitTime(1.0f);
  for (const char* seated : {"sit_down", character_animation::kSittingState}) {
    ctl->AddTransition(seated, "walk_out").If(character_animation::kWalkOut).Duration(0.3f);
    ctl->AddTransition(seated, "skip_walk_out").If(character_animation::kSkipWalkOut).Duration(0.3f);
  }
  ctl->AddTransition("sit_down", character_animation::kSittingState).ExitTime(1.0f);
  return ctl;
}
