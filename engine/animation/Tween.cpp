/*
 * Forwards the calls of a tween handle to the TweenCore it shares with the TweenSystem, so a
 * setting made here takes effect the next time the core plays. Setters return the handle for
 * chaining; SetRelative and From also recompute the end points when the start value has already
 * been captured. A handle without a core skips the work, and its queries answer false, zero or an
 * empty id.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenCore.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"

namespace eng {

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // EasedProgress prefers a curve over the ease, so an earlier curve has to go for this ease to
    // count.
    core_->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (core_) core_->curve = std::make_shared<AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int cycles, LoopType type) {
  if (core_) {
    // Any negative count becomes -1 (endless), and 0 becomes 1.
    core_->loops = cycles < 0 ? -1 : (cycles == 0 ? 1 : cycles);
    core_->yoyo = type == LoopType::Yoyo;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && core_->relative != relative) {
    core_->relative = relative;
    // Start and end were worked out with the old flag, so they are derived again from the captured
    // value.
    if (core_->captured) core_->track->Resolve(core_->from, core_->relative);
  }
  return *this;
}

Tween& Tween::From() {
  if (!core_ || core_->from || core_->track->isSequence()) return *this;
  // Set before EnsureCaptured, which passes it on to Resolve; set later, start and end would not
  // be swapped.
  core_->from = true;
  if (core_->captured) {
    core_->track->Resolve(core_->from, core_->relative);
  } else if (core_->TargetAlive()) {
    core_->EnsureCaptured();
  }
  if (core_->captured && core_->TargetAlive()) core_->track->Apply(core_->EasedProgress(0.0f));
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (core_) core_->ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}

Tween& Tween::SetLink(const Object* owner) {
  if (core_) core_->linkToken = owner ? owner->token() : nullptr;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_) core_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (core_) core_->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (core_) core_->onKill = std::move(fn);
  return *this;
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}

bool Tween::IsActive() const { return core_ && !core_->killed && !core_->complete && core_->TargetAlive(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }
float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }

const std::string& Tween::id() const {
  static const std::string kNone;
  return core_ ? core_->id : kNone;
}

}  // namespace eng
