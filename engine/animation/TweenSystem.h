#pragma once
// Plays every running tween once a frame, after Update, timers and sequences (PostUpdate), so
// LateUpdate sees this frame's values. eng::Tweens installs it on first use; a game may install
// it up front with Install(runtime).
//
// Timing: a tween made during a frame's updates shows its start value in that frame and
// advances from the next one, so a 1 s tween made at time T lands at the frame of time T + 1.
// A tween made between frames advances with the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Runtime;
struct TweenCore;

class TweenSystem : public FrameSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}

  static TweenSystem& Install(Runtime& runtime);

  // Starts playing a tween built by eng::Tweens.
  void Add(const std::shared_ptr<TweenCore>& core);
  void PostUpdate() override;

  using Filter = std::function<bool(const TweenCore&)>;
  // Each answers how many running tweens matched.
  int Kill(const Filter& filter, bool complete);
  int SetPaused(const Filter& filter, bool paused);
  int Count(const Filter& filter) const;
  int activeCount() const;

 private:
  void Sweep();

  World& world_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace eng
