#pragma once
// The state of one tween or sequence, shared by the handles the game holds and the system that
// plays it. Only the animation sources include this file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Easing.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"

namespace eng {

// What a tween changes: typed values in the tween sources, or a sequence's timeline.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Reads the target's current value (the first time the tween plays, or for From()).
  virtual void Capture() {}
  // Works out the start and end from the captured value and the tween's options.
  virtual void Resolve(bool from, bool relative) {
    (void)from;
    (void)relative;
  }
  // Applies eased progress k (0 = start, 1 = end; may overshoot).
  virtual void Apply(float k) = 0;
  // A looping sequence starts its next cycle from the top.
  virtual void Restart() {}
  virtual bool isSequence() const { return false; }
};

struct TweenCore {
  std::uint64_t serial = 0;
  std::string id;
  // What the tween works on: it ends by itself when the object is destroyed or the asset released.
  const void* targetKey = nullptr;
  std::shared_ptr<ObjectToken> targetToken;
  std::weak_ptr<const void> targetAsset;
  bool watchesAsset = false;
  std::shared_ptr<ObjectToken> linkToken;  // SetLink: also ends with this object

  std::unique_ptr<TweenTrack> track;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<AnimationCurve> curve;  // replaces `ease` when set
  int loops = 1;                          // cycles to play; -1 forever
  bool yoyo = false;  // odd cycles play backwards
  bool ignoreTimeScale = false;
  bool from = false;
  bool relative = false;

  bool paused = false;
  bool killed = false;
  bool complete = false;
  bool started = false;   // the delay has passed (OnStart ran)
  bool captured = false;  // start and end values are known
  bool nested = false;    // played by a sequence, not by the system
  double position = 0.0;  // seconds played, delay included
  int cycle = 0;          // current loop cycle
  std::int64_t createdFrame = -1;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool TargetAlive() const;
  // Length including the delay; infinite for endless loops.
  double TotalLength() const;
  float EasedProgress(float p) const;
  // Plays to `t` seconds since the tween began (delay included). Callbacks run on the way.
  void GoTo(double t);
  // Back to the start values (a sequence rewinding its children).
  void Rewind();
  // Ends now: with `complete`, jumps to the end first and runs OnComplete.
  void Kill(bool complete);
  void EnsureCaptured();
};

}  // namespace eng
