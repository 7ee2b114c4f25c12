/*
 * Keeps the list of top-level tweens and advances each running one once per PostUpdate, by scaled
 * or real frame time. Sweep then removes those that ended or joined a sequence; it is the only
 * place that erases from the list, so callbacks can add or kill tweens while PostUpdate walks it.
 * Control calls go through Running, so paused and delayed tweens still count, while nested ones do
 * not.
 */
#include "engine/animation/TweenSystem.h"

#include <algorithm>

#include "engine/animation/TweenCore.h"
#include "engine/core/Runtime.h"

namespace eng {

TweenSystem& TweenSystem::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<TweenSystem>()) return *existing;
  auto system = std::make_shared<TweenSystem>(world);
  world.AddSystem(system);  // the World walks a copy of its systems: safe inside a frame
  return *system;
}

void TweenSystem::Add(const std::shared_ptr<TweenCore>& core) {
  core->serial = ++nextSerial_;
  core->createdFrame = world_.inFrame() ? world_.time().frameCount : -1;
  tweens_.push_back(core);
}

namespace {
bool Running(const TweenCore& c) { return !c.killed && !c.complete && !c.nested && c.TargetAlive(); }
}  // namespace

void TweenSystem::PostUpdate() {
  const Time& time = world_.time();
  // Tweens made by callbacks during this loop start next frame.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The copy keeps the core alive and reachable if a callback adds a tween and the vector
    // reallocates.
    std::shared_ptr<TweenCore> core = tweens_[i];
    if (core->paused || !Running(*core)) continue;
    float dt = core->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    // A step of 0 still runs GoTo, so a tween without a delay writes its start value in this
    // frame.
    if (core->createdFrame == time.frameCount) dt = 0.0f;
    core->GoTo(core->position + dt);
  }
  Sweep();
}

void TweenSystem::Sweep() {
  std::vector<std::shared_ptr<TweenCore>> finished;
  std::erase_if(tweens_, [&](const std::shared_ptr<TweenCore>& c) {
    if (c->nested) return true;
    if (Running(*c)) return false;
    // Killed tweens are left out: either TweenCore::Kill has already run OnKill, or the target is
    // gone and it must not run.
    if (c->complete && !c->killed) finished.push_back(c);
    return true;
  });
  // OnKill after the list is consistent: it may start new tweens.
  for (auto& c : finished) {
    c->killed = true;
    if (c->onKill) c->onKill();
  }
}

int TweenSystem::Kill(const Filter& filter, bool complete) {
  // A copy: OnComplete/OnKill may start or kill tweens.
  auto tweens = tweens_;
  int count = 0;
  for (auto& c : tweens) {
    if (!Running(*c) || !filter(*c)) continue;
    c->Kill(complete);
    ++count;
  }
  return count;
}

int TweenSystem::SetPaused(const Filter& filter, bool paused) {
  int count = 0;
  for (auto& c : tweens_) {
    if (!Running(*c) || !filter(*c)) continue;
    c->paused = paused;
    ++count;
  }
  return count;
}

int TweenSystem::Count(const Filter& filter) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& c) {
    return Running(*c) && (!filter || filter(*c));
  }));
}

int TweenSystem::activeCount() const { return Count(nullptr); }

}  // namespace eng
