#include "engine/animation/SequenceTrack.h"

#include <algorithm>

namespace eng {

void SequenceTrack::Add(Entry entry) {
  if (entry.tween) lastStart_ = entry.at;  // Join pairs with the last tween, not a call
  Extend(entry.at + entry.length);
  entries_.push_back(std::move(entry));
}

void SequenceTrack::Extend(double end) {
  length_ = std::max(length_, end);
  owner_->duration = static_cast<float>(length_);
}

void SequenceTrack::Apply(float k) {
  const double t = std::clamp(static_cast<double>(k), 0.0, 1.0) * length_;
  if (t >= played_ || fresh_) {
    PlayForward(t);
  } else {
    PlayBackward(t);
  }
}

void SequenceTrack::PlayForward(double t) {
  const double from = played_;
  const bool fresh = fresh_;
  played_ = t;
  fresh_ = false;
  // Index loop: a callback may append to this very sequence.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (owner_->killed) return;
    Entry& e = entries_[i];
    if (e.callback) {
      const bool due = fresh ? (e.at >= from && e.at <= t) : (e.at > from && e.at <= t);
      if (due) {
        auto fn = e.callback;  // the entry may move if the callback appends
        fn();
      }
      continue;
    }
    if (t < e.at) continue;  // not reached yet: its start value is read when it is
    const double local = std::min(t - e.at, e.length);
    TweenCore& tw = *entries_[i].tween;
    if (tw.killed || (tw.complete && tw.position >= local)) continue;
    tw.GoTo(local);
  }
}

void SequenceTrack::PlayBackward(double t) {
  const double from = played_;
  played_ = t;
  for (std::size_t n = entries_.size(); n-- > 0;) {
    if (owner_->killed) return;
    Entry& e = entries_[n];
    if (e.callback) {
      if (e.at > t && e.at <= from) {
        auto fn = e.callback;
        fn();
      }
      continue;
    }
    TweenCore& tw = *e.tween;
    if (tw.killed || !tw.captured) continue;
    if (t < e.at) {
      if (tw.position > 0.0 || tw.complete) tw.Rewind();
    } else {
      tw.GoTo(std::min(t - e.at, e.length));
    }
  }
}

void SequenceTrack::Restart() {
  // Rewound last to first, so the earliest tween of an object leaves it at its first value.
  for (std::size_t n = entries_.size(); n-- > 0;) {
    auto& tw = entries_[n].tween;
    if (tw && !tw->killed && tw->captured) tw->Rewind();
  }
  played_ = 0.0;
  fresh_ = true;
}

}  // namespace eng
