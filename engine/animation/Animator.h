#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, the current state and
// any cross-fade, and writes the clips' curves to the object and its children once a frame
// after Update (so LateUpdate sees this frame's pose).
//
//   animator->SetController(content.customerController);
//   animator->SetBool("walkOut", true);        // the customer leaves after the sit clip
//   if (animator->IsInState("walk_out")) ...
//
// Clip events go to every component of the animator's object that is an
// AnimationEventListener, and to handlers added with SetEventHandler; they run after the pose of
// the frame is written. Unknown parameters, states and bindings to missing children are logged
// once per animator and otherwise ignored.
//
// Each time the animator becomes active it starts over: parameters take their defaults and the
// default state plays from its start (a re-shown screen replays its opening animation).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class AnimatorController;

class Animator : public ComponentOf<Animator> {
 public:
  Animator();
  // A copy (a template's customer) shares the controller; state and handlers start fresh.
  Animator(const Animator& other);
  ~Animator() override;

  float speed = 1.0f;
  bool ignoreTimeScale = false;

  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Jumps to a state (from `normalizedTime` of its clip), ending any cross-fade.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // Blends from the current pose into a state over `seconds`.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);

  // The state playing, or the one being faded into.
  bool IsInState(std::string_view state) const;
  bool IsInTransition() const;
  std::string_view currentStateName() const;
  // Playback of the current state: 1 = one clip length (keeps growing past the end).
  float normalizedTime() const;

  // Called for the clip event `function` (besides the object's listeners). Not copied.
  void SetEventHandler(std::string function, std::function<void()> handler);

  // Advances playback by dt seconds (before `speed`) and writes the pose. The animator system
  // calls this once a frame; Evaluate() writes the current pose without moving time.
  void Tick(float dt);
  void Evaluate() { Tick(0.0f); }
  // Forgets the resolved children (after the object tree changed).
  void Rebind();

  void OnEnable() override;

  // Playback state, kept out of this header.
  struct Playback;

 private:
  void Restart();

  std::shared_ptr<AnimatorController> controller_;
  std::unique_ptr<Playback> play_;
};

}  // namespace eng
