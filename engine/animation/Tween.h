#pragma once
// A handle to one running tween (made by eng::Tweens). Setters return the handle so a tween is
// configured in one expression:
//
//   eng::Tweens::Scale(badge->transform(), 0.0f, 0.3f)  // pops in from nothing...
//       .From()                                         // ...to the scale it has now
//       .SetEase(eng::Ease::OutBack)
//       .OnComplete([this] { ShowButtons(); });
//
// A default handle, or one whose tween has ended, ignores every call. Configure a tween before
// appending it to a sequence: its length is read when it is added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Easing.h"

namespace eng {

class AnimationCurve;
class Object;
struct TweenCore;

enum class LoopType {
  Restart,  // every cycle plays start -> end
  Yoyo,     // cycles alternate start -> end, end -> start
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // An easing curve over 0..1 (a designer's curve asset); copied.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // cycles: how many times to play; -1 plays forever.
  Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // The given value becomes the start and the current value the end; the target jumps to the
  // start at once (a pop-in shows no frame of its final size first).
  Tween& From();
  // Plays on real time, ignoring the game's time scale (pause menus).
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // A name for Tweens::Kill(id) and friends.
  Tween& SetId(std::string id);
  // Also ends when this object (a component or scene object) is destroyed. Value tweens that
  // write through a lambda should be linked to the component that owns the lambda's captures.
  Tween& SetLink(const Object* owner);

  Tween& OnStart(std::function<void()> fn);         // once, when the delay has passed
  Tween& OnUpdate(std::function<void()> fn);        // after every applied value
  Tween& OnStepComplete(std::function<void()> fn);  // at the end of every cycle
  Tween& OnComplete(std::function<void()> fn);      // once, when every cycle has played
  Tween& OnKill(std::function<void()> fn);          // once, when killed or completed

  void Pause();
  void Play();
  // Ends the tween where it is; with complete, jumps to the end and runs OnComplete first.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool valid() const { return core_ != nullptr; }
  // Still playing or waiting (not ended, target alive).
  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused
  bool IsComplete() const;
  float Elapsed() const;   // seconds played, delay included
  float Duration() const;  // one cycle, without the delay
  const std::string& id() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
