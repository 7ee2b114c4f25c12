/*
 * Stores an animation's curves and events and turns playback seconds into a clip time. Events are
 * kept sorted by time as they are added. Without an explicit length, the length follows the last
 * key or event, and ClipTime wraps or clamps to it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::string AnimationBinding::Describe() const {
  const std::string where = path.empty() ? std::string("(self)") : path;
  switch (property) {
    case AnimatedProperty::LocalPosition: return where + " localPosition[" + std::to_string(index) + "]";
    case AnimatedProperty::LocalEuler: return where + " localEulerAngles[" + std::to_string(index) + "]";
    case AnimatedProperty::LocalScale: return where + " localScale[" + std::to_string(index) + "]";
    case AnimatedProperty::Active: return where + " active";
    case AnimatedProperty::BlendShapeWeight: return where + " blend shape " + std::to_string(index);
    case AnimatedProperty::MaterialFloat: return where + " material " + propertyName;
    case AnimatedProperty::MaterialColor: return where + " material " + propertyName + "[" + std::to_string(index) + "]";
  }
  return where;
}

void AnimationClip::AddCurve(AnimationBinding binding, AnimationCurve curve) {
  for (auto& c : curves_) {
    if (c.binding == binding) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({std::move(binding), std::move(curve)});
}

// Negative times move to 0. The upper bound puts an event after others of the same time, so these
// keep the order they were added in.
void AnimationClip::AddEvent(float time, std::string function) {
  AnimationEvent e{std::max(0.0f, time), std::move(function)};
  auto it = std::upper_bound(events_.begin(), events_.end(), e,
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  events_.insert(it, std::move(e));
}

float AnimationClip::length() const {
  if (length_ >= 0.0f) return length_;
  float end = 0.0f;
  for (auto& c : curves_) {
    if (!c.curve.keys().empty()) end = std::max(end, c.curve.keys().back().time);
  }
  for (auto& e : events_) end = std::max(end, e.time);
  return end;
}

// With a length of 2, 5 seconds give 1 when looping and 2 otherwise; exactly 4 seconds loop back
// to 0. A clip without length stays at 0.
float AnimationClip::ClipTime(double seconds) const {
  const double len = length();
  if (len <= 0.0) return 0.0f;
  if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, len));
  double t = std::fmod(std::max(0.0, seconds), len);
  return static_cast<float>(t);
}

}  // namespace eng
