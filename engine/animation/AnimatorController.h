#pragma once
// The state machine an Animator plays: parameters, states that each play a clip, and
// transitions between them. Built in code (or by content loaders), shared by every animator
// that uses it:
//
//   auto ctl = std::make_shared<eng::AnimatorController>();
//   ctl->AddParameter("walkOut", eng::AnimatorParameterType::Bool);
//   ctl->AddState("walk_in", walkInClip);        // the first state is the default one
//   ctl->AddState("sit", sitClip);
//   ctl->AddState("walk_out", walkOutClip);
//   ctl->AddTransition("walk_in", "sit").ExitTime(1.0f).Duration(0.2f);
//   ctl->AddTransition("sit", "walk_out").If("walkOut").Duration(0.25f);
//
// Transitions: a state's own transitions are tried in the order added, after the "Any State"
// transitions, once a frame and never while a cross-fade runs (Any State ones may interrupt
// one). Every condition must hold; with an exit time the state must also have played that far
// (normalized time: 1 = one clip length). An exit time below 1 on a looping clip is met once in
// every loop, when playback passes it; otherwise it is met from that time on. Triggers a
// transition uses are consumed when it fires. Durations are seconds of cross-fade.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // seconds
  float offset = 0.0f;    // normalized start time in the destination
  bool canTransitionToSelf = false;  // Any State transitions only

  // If: bool set or trigger raised; IfNot: bool clear.
  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& NotEqual(std::string parameter, int value);
  AnimatorTransition& ExitTime(float normalized);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& Offset(float normalized);
  AnimatorTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // null: an empty state lasting one second
  float speed = 1.0f;
  std::deque<AnimatorTransition> transitions;  // deque: references from AddTransition stay valid
};

class AnimatorController : public Asset {
 public:
  // Adding a parameter twice keeps the first.
  int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
  // The first state added is the default one.
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
  bool SetDefaultState(std::string_view name);
  // Null state names are logged and answer a transition that is never used.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
  int defaultState() const { return defaultState_; }
  // Bumped by every structural change; animators rebuild their state when it moves.
  std::uint64_t version() const { return version_; }

 private:
  std::deque<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorTransition> anyState_;
  AnimatorTransition unused_;
  int defaultState_ = -1;
  std::uint64_t version_ = 1;
};

}  // namespace eng
