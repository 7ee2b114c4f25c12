#pragma once
// Ticks every active Animator once a frame after Update, timers and sequences (PostUpdate).
// Added to the World by the first animator that becomes active, or up front with Install().
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class Animator;
class Runtime;

class AnimatorSystem : public FrameSystem {
 public:
  explicit AnimatorSystem(Time& time) : time_(time) {}

  static AnimatorSystem& Install(Runtime& runtime);
  static void Register(Runtime& runtime, Animator* animator);

  void Add(Animator* animator);
  void PostUpdate() override;
  int count() const { return static_cast<int>(animators_.size()); }

 private:
  Time& time_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace eng
