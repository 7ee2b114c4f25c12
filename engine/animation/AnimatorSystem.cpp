#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

namespace eng {

AnimatorSystem& AnimatorSystem::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<AnimatorSystem>()) return *existing;
  auto system = std::make_shared<AnimatorSystem>(world.time());
  world.AddSystem(system);  // the World walks a copy of its systems: safe inside a frame
  return *system;
}

void AnimatorSystem::Register(Runtime& runtime, Animator* animator) { Install(runtime).Add(animator); }

void AnimatorSystem::Add(Animator* animator) {
  for (auto& h : animators_) {
    if (h.get() == animator) return;
  }
  animators_.emplace_back(animator);
}

void AnimatorSystem::PostUpdate() {
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
  // A copy: clip events may enable more animators.
  auto animators = animators_;
  for (auto& h : animators) {
    Animator* a = h.get();
    if (!a || !a->isActiveAndEnabled() || a->isDestroying()) continue;
    a->Tick(a->ignoreTimeScale ? time_.unscaledDeltaTime : time_.deltaTime);
  }
}

}  // namespace eng
