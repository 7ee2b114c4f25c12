#pragma once
// The timeline inside a sequence's TweenCore: entries at start times, played forwards or (yoyo)
// backwards. Only the animation sources include this file.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/TweenCore.h"

namespace eng {

class SequenceTrack : public TweenTrack {
 public:
  explicit SequenceTrack(TweenCore* owner) : owner_(owner) {}

  struct Entry {
    double at = 0.0;
    double length = 0.0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };

  void Add(Entry entry);
  void Extend(double end);
  double length() const { return length_; }
  double lastStart() const { return lastStart_; }

  void Apply(float k) override;
  void Restart() override;
  bool isSequence() const override { return true; }

 private:
  void PlayForward(double t);
  void PlayBackward(double t);

  TweenCore* owner_;
  std::vector<Entry> entries_;
  double length_ = 0.0;
  double lastStart_ = 0.0;
  double played_ = 0.0;  // timeline position reached by the last Apply
  bool fresh_ = true;    // nothing played yet this cycle: entries at 0 are due
};

}  // namespace eng
