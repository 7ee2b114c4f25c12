/*
 * Builds a sequence's timeline by turning each added tween or callback into a timed entry on the
 * SequenceTrack inside the sequence's core. Append and Join pick a start time and hand over to
 * Insert, where Adopt checks and claims the tween before the entry is stored. A default handle or
 * an empty argument leaves the timeline unchanged.
 */
#include "engine/animation/Sequence.h"

#include <algorithm>

#include "engine/animation/SequenceTrack.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
SequenceTrack* TrackOf(const std::shared_ptr<TweenCore>& core) {
  return core ? static_cast<SequenceTrack*>(core->track.get()) : nullptr;
}

// Takes the tween out of the running list; answers its length, or a negative value when it
// cannot be added.
double Adopt(TweenCore& self, TweenCore& child) {
  // A position above 0 also catches a tween still counting down its delay, which has not set
  // started yet.
  if (&self == &child || child.nested || child.started || child.killed || child.position > 0.0) {
    Debug::LogWarning("Tween sequence: a tween that already runs or belongs to a sequence was not added");
    return -1.0;
  }
  if (child.loops < 0) {
    Debug::LogWarning("Tween sequence: an endless tween plays one cycle inside a sequence");
    child.loops = 1;
  }
  // Sweep drops nested tweens from the system's list, so from here on only the sequence advances
  // this one.
  child.nested = true;
  return child.TotalLength();
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  SequenceTrack* track = TrackOf(core());
  if (!track || !tween.core()) return *this;
  return Insert(static_cast<float>(track->length()), tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  SequenceTrack* track = TrackOf(core());
  if (!track || !tween.core()) return *this;
  return Insert(static_cast<float>(track->lastStart()), tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  SequenceTrack* track = TrackOf(core());
  if (!track || !tween.core()) return *this;
  const double length = Adopt(*core(), *tween.core());
  if (length < 0.0) return *this;
  // A negative time is moved to 0. A tween with delay 0.5 and duration 1 inserted at 2 extends the
  // track to 3.5.
  track->Add({std::max(0.0, static_cast<double>(time)), length, tween.core(), nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceTrack* track = TrackOf(core()); track && seconds > 0.0f) track->Extend(track->length() + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  SequenceTrack* track = TrackOf(core());
  if (!track || !fn) return *this;
  return InsertCallback(static_cast<float>(track->length()), std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  SequenceTrack* track = TrackOf(core());
  if (!track || !fn) return *this;
  const double at = std::max(0.0, static_cast<double>(time));
  track->Add({at, 0.0, nullptr, std::move(fn)});
  return *this;
}

}  // namespace eng
