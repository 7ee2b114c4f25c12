#pragma once
// A timeline of tweens and calls, played as one tween (delay, loops, callbacks, Kill and pause
// all apply to the whole). Made by eng::Tweens::NewSequence():
//
//   auto seq = eng::Tweens::NewSequence();
//   seq.Append(eng::Tweens::MoveLocalY(tip->transform(), 600.0f, 1.0f))  // 0 .. 1 s
//      .Join(eng::Tweens::Fade(*tipGroup, 0.0f, 1.0f))                   // 0 .. 1 s, with the move
//      .AppendInterval(0.5f)                                             // 1 .. 1.5 s
//      .AppendCallback([tip] { tip->SetActive(false); });                // at 1.5 s
//   seq.SetLink(tip);
//
// A tween added to a sequence leaves the running list: the sequence plays it, and Kill/Pause
// by its target or id no longer reach it (control the sequence instead). Each tween reads
// its start value when the sequence first reaches it, so consecutive moves of one object chain.
// A tween that has already started, or belongs to another sequence, cannot be added (logged).
#include <functional>

#include "engine/animation/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the tween added last.
  Sequence& Join(const Tween& tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);

  // Length of one cycle (everything added so far).
  float Length() const { return Duration(); }
};

}  // namespace eng
