/*
 * Moves one tween to a point in time: GoTo turns seconds into a loop cycle and a progress within
 * it, eases that and passes it to the track, running callbacks on the way. The start value is
 * captured by the first GoTo past the delay, unless From did so earlier. Since a callback may kill
 * the tween, killed is tested again before the track is touched after one.
 */
#include "engine/animation/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// A tween shorter than a frame looping forever must not stall the frame.
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

bool TweenCore::TargetAlive() const {
  if (targetToken && !targetToken->object) return false;
  if (watchesAsset && targetAsset.expired()) return false;
  if (linkToken && !linkToken->object) return false;
  return true;
}

double TweenCore::TotalLength() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * loops;
}

float TweenCore::EasedProgress(float p) const {
  if (curve) return curve->Evaluate(p);
  return Easing::Evaluate(ease, p);
}

void TweenCore::EnsureCaptured() {
  if (captured) return;
  captured = true;
  track->Capture();
  track->Resolve(from, relative);
}

void TweenCore::GoTo(double t) {
  if (killed) return;
  if (!TargetAlive()) {
    killed = true;  // the target is gone: nothing of it may be touched, not even by callbacks
    return;
  }
  position = std::max(0.0, t);
  const double local = position - delay;
  if (local < 0.0) return;
  if (!started) {
    started = true;
    if (onStart) {
      onStart();
      if (killed) return;
    }
  }
  EnsureCaptured();

  const bool endless = loops < 0;
  const int cycles = endless ? 0 : std::max(1, loops);
  bool finished = false;
  int targetCycle = 0;
  double within = 0.0;
  if (duration <= 0.0f) {
    finished = true;  // an instant tween lands on its end value at once
    targetCycle = cycles - 1;
    within = 1.0;
  } else {
    const double total = static_cast<double>(duration) * cycles;
    finished = !endless && local >= total;
    // With delay 0.5, duration 1 and 3 yoyo loops, t = 2.25 gives local 1.75, cycle 1 and within
    // 0.75; odd cycles run backwards, so p becomes 0.25.
    targetCycle = finished ? cycles - 1 : static_cast<int>(std::floor(local / duration));
  }

  if (targetCycle < cycle) cycle = targetCycle;  // played backwards by a sequence
  int guard = 0;
  // Lands passed cycles on their final value, up to the guard. The last cycle reports its step
  // further down, so 3 loops make 2 calls here and 1 there.
  while (cycle < targetCycle) {
    const bool backward = yoyo && (cycle % 2 == 1);
    track->Apply(EasedProgress(backward ? 0.0f : 1.0f));
    if (onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    ++cycle;
    if (!yoyo) track->Restart();
    if (++guard >= kMaxCyclesPerStep) cycle = targetCycle;
  }

  if (duration > 0.0f) within = finished ? 1.0 : (local - static_cast<double>(cycle) * duration) / duration;
  float p = static_cast<float>(std::clamp(within, 0.0, 1.0));
  if (yoyo && cycle % 2 == 1) p = 1.0f - p;
  track->Apply(EasedProgress(p));
  if (onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (finished && !complete) {
    complete = true;
    if (onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    if (onComplete) onComplete();
  }
}

void TweenCore::Rewind() {
  // started and captured stay set, so OnStart does not run again and the first captured values are
  // reused.
  position = 0.0;
  cycle = 0;
  complete = false;
  if (track->isSequence()) {
    track->Restart();
  } else if (captured && TargetAlive()) {
    track->Apply(EasedProgress(0.0f));
  }
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst && loops >= 0) GoTo(TotalLength());
  // GoTo may have ended the tween through a callback or a lost target; going on would run OnKill
  // twice, or for a target that is gone.
  if (killed) return;
  killed = true;
  if (onKill) onKill();
}

}  // namespace eng
