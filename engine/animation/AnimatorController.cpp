/*
 * Builds the state graph that animators play, and looks up its states and parameters by name.
 * Names are resolved to indices while the graph is built: a transition is stored with its source
 * state, or in the Any State list, and keeps its destination as an index. Both states must
 * therefore be added before a transition that joins them. Additions and default state changes
 * raise version_; the chained transition setters edit in place and leave it alone.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
AnimatorTransition& AddCondition(AnimatorTransition& t, AnimatorConditionMode mode, std::string parameter,
                                 float threshold) {
  // Appends rather than replaces, so If("a").Less("b", 3.0f) leaves two conditions on the
  // transition.
  t.conditions.push_back({mode, std::move(parameter), threshold});
  return t;
}
}  // namespace

AnimatorTransition& AnimatorTransition::If(std::string p) {
  return AddCondition(*this, AnimatorConditionMode::If, std::move(p), 0.0f);
}
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
  return AddCondition(*this, AnimatorConditionMode::IfNot, std::move(p), 0.0f);
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float threshold) {
  return AddCondition(*this, AnimatorConditionMode::Greater, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float threshold) {
  return AddCondition(*this, AnimatorConditionMode::Less, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Equals(std::string p, int value) {
  // Shares the float threshold field with Greater and Less; whole numbers beyond 16777216 may be
  // rounded by the cast.
  return AddCondition(*this, AnimatorConditionMode::Equals, std::move(p), static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, int value) {
  return AddCondition(*this, AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
  hasExitTime = true;
  // Only the lower end is limited: -0.5 becomes 0, while 2.5 stays and means two and a half clip
  // lengths.
  exitTime = normalized < 0.0f ? 0.0f : normalized;
  return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = seconds < 0.0f ? 0.0f : seconds;
  return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalized) {
  offset = normalized < 0.0f ? 0.0f : normalized;
  return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  // A repeated name returns the existing index; the new type and default are dropped and version_
  // stays put.
  if (int found = FindParameter(name); found >= 0) return found;
  parameters_.push_back({std::move(name), type, defaultValue});
  ++version_;
  return static_cast<int>(parameters_.size()) - 1;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
  // Only a warning: the duplicate is still added, but FindState keeps answering the first one.
  // Must run before name is moved from below.
  if (FindState(name) >= 0) Debug::LogWarning("AnimatorController: a second state named \"" + name + "\"");
  states_.push_back({std::move(name), std::move(clip), speed < 0.0f ? 0.0f : speed, {}});
  if (defaultState_ < 0) defaultState_ = static_cast<int>(states_.size()) - 1;
  ++version_;
  return states_.back();
}

bool AnimatorController::SetDefaultState(std::string_view name) {
  const int index = FindState(name);
  if (index < 0) {
    Debug::LogWarning("AnimatorController: no state \"" + std::string(name) + "\" to start in");
    return false;
  }
  defaultState_ = index;
  ++version_;
  return true;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  const int a = FindState(from), b = FindState(to);
  if (a < 0 || b < 0) {
    Debug::LogWarning("AnimatorController: transition \"" + std::string(from) + "\" -> \"" + std::string(to) +
                      "\" names a missing state");
    // Wiped on each failed call, so settings chained onto an earlier failure don't pile up. The
    // object is in no transition list, which lets callers keep chaining harmlessly.
    unused_ = {};
    return unused_;
  }
  ++version_;
  AnimatorTransition& t = states_[a].transitions.emplace_back();
  // The index stays right because states are only ever appended.
  t.destination = b;
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  const int b = FindState(to);
  if (b < 0) {
    Debug::LogWarning("AnimatorController: Any State transition to missing state \"" + std::string(to) + "\"");
    unused_ = {};
    return unused_;
  }
  ++version_;
  AnimatorTransition& t = anyState_.emplace_back();
  t.destination = b;
  return t;
}

// Linear search with an exact, case-sensitive match; the first hit wins and -1 means none.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace eng
