/*
 * Takes components through their callbacks from Awake to OnDestroy and runs a frame in a fixed
 * order: starts, fixed steps, updates, timers, sequences, late updates, then destruction. Refresh
 * works out whether a component should be live, SetLive applies the change, and Dispatch walks the
 * resulting list. Callbacks may change the lists being walked, so a removal only nulls a slot or
 * sets a flag, and Compact and Sweep tidy up later. inFrame_ and callDepth_ decide whether a
 * destroy request acts at once or waits, while walking_ holds Sweep back.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
// Slack for rounding in summed frame times, so a fixed step or timer that is due by a hair's
// breadth doesn't slip to the next frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kMaxFixedStepsPerFrame = 8;
// Bounds the catch-up of a repeating timer with a tiny period; runs beyond the limit stay due and
// continue next frame.
constexpr int kMaxTimerRunsPerFrame = 100;

std::string Describe(const Component* c) {
  std::string who = c->gameObject() ? c->gameObject()->name() : std::string("?");
  return who + " (" + typeid(*c).name() + ")";
}

// Game code throwing out of a callback is logged as "<object> (<type>)[ <kind>[ '<name>']]:
// <message>" and the frame goes on. Answers whether it threw.
template <class F>
bool LoggingExceptions(const Component* c, std::string_view kind, std::string_view name, F&& fn) {
  // A lambda, so the text is built only after something was thrown and the normal path makes no
  // strings.
  auto where = [&] {
    std::string w = Describe(c);
    if (!kind.empty()) w += " " + std::string(kind);
    if (!name.empty()) w += " '" + std::string(name) + "'";
    return w + ": ";
  };
  try {
    fn();
    return false;
  } catch (const std::exception& e) {
    Debug::LogException(where() + e.what());
  } catch (...) {
    Debug::LogException(where() + "unknown exception");
  }
  return true;
}
}  // namespace

World::World(Time& time) : time_(time) {}
World::~World() = default;

void World::AddSystem(std::shared_ptr<FrameSystem> system) { systems_.push_back(std::move(system)); }

void World::RemoveSystem(const std::shared_ptr<FrameSystem>& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void World::RegisterScene(Scene* scene) { scenes_.push_back(scene); }
void World::UnregisterScene(Scene* scene) {
  scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), scene), scenes_.end());
}

void World::Guarded(Component* c, void (Component::*hook)()) {
  // LoggingExceptions swallows what the hook throws, so the matching decrement is still reached
  // and later destroy requests aren't held back for good.
  ++callDepth_;
  LoggingExceptions(c, {}, {}, [&] { (c->*hook)(); });
  // Destruction asked for inside a callback waits for the end of the (next) frame, so the
  // caller's pointers stay good until then.
  --callDepth_;
}

void World::Call(const Component* owner, std::string_view what, const std::function<void()>& fn) {
  ++callDepth_;
  LoggingExceptions(owner, what, {}, fn);
  --callDepth_;
}

// --- lifecycle --------------------------------------------------------------------------------

void World::Refresh(GameObject* object, bool includeChildren) {
  const bool active = object->activeInHierarchy() && !object->isDestroying();
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->destroying_) continue;
    if (active && !c->awoken_) {
      c->awoken_ = true;
      Guarded(c, &Component::Awake);
      // If the slot holds something else after Awake, c may be gone, so the loop ends before
      // touching it again.
      if (i >= object->components_.size() || object->components_[i].get() != c) break;  // list changed
    }
    // Worked out afresh because Awake may have disabled the component, deactivated the object or
    // asked for destruction.
    const bool live = object->activeInHierarchy() && !object->isDestroying() && c->enabled_ && !c->destroying_;
    if (live != c->live_) SetLive(c, live);
  }
  if (!includeChildren) return;
  // Copied because hooks run by the recursion may re-parent objects and so change the child list.
  std::vector<Transform*> children = object->transform().children();
  for (Transform* child : children) Refresh(child->gameObject(), true);
}

void World::SetLive(Component* c, bool live) {
  // Set before the hook runs: a nested Refresh from OnEnable or OnDisable then sees no difference
  // and doesn't call the hook again.
  c->live_ = live;
  if (live) {
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    // Start runs once per component; startQueued_ keeps one that is switched off and on before its
    // Start from being queued twice.
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      startQueue_.push_back(c);
    }
    Guarded(c, &Component::OnEnable);
  } else {
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c) {
      // Nulled, not erased, because Dispatch may be walking this list by index.
      live_[c->liveIndex_] = nullptr;
      liveDirty_ = true;
    }
    c->liveIndex_ = -1;
    Guarded(c, &Component::OnDisable);
    // A component's timers and sequences end with it.
    CancelTimers(c);
    StopCoroutines(c);
  }
}

void World::RunStarts() {
  for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
    std::vector<Component*> batch;
    // Start may make further components live. They land in the emptied queue and get their Start
    // in the next round, up to 64 rounds per call; the rest wait for the next frame.
    batch.swap(startQueue_);
    for (Component* c : batch) {
      if (!c) continue;
      // Cleared before the checks, so a component skipped here because it is not live is queued
      // again when it next becomes live.
      c->startQueued_ = false;
      if (!c->live_ || c->started_ || c->destroying_) continue;
      c->started_ = true;
      Guarded(c, &Component::Start);
    }
  }
}

void World::Dispatch(void (Component::*hook)()) {
  // Components that go live during the walk are appended past n and wait for the next dispatch.
  // The started_ test below keeps hooks such as Update from running before Start.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !c->started_ || c->destroying_) continue;
    Guarded(c, hook);
  }
}

void World::Compact() {
  if (!liveDirty_) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (!live_[i]) continue;
    // Keeps order and updates the stored index with the slot: [a, null, b] becomes [a, b], and b's
    // liveIndex_ goes from 2 to 1.
    live_[i]->liveIndex_ = static_cast<int>(out);
    live_[out++] = live_[i];
  }
  live_.resize(out);
  liveDirty_ = false;
}

int World::liveComponentCount() const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

void World::Frame(float dt) {
  inFrame_ = true;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  RunStarts();

  // Unused time carries over. With a fixed step of 0.02, a remainder of 0.01 and a scaled frame of
  // 0.035 give 0.045, so two steps run and 0.005 is left.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  time_.inFixedStep = true;
  while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    Dispatch(&Component::FixedUpdate);
    // Walks a copy, so a system may add or remove systems meanwhile; the copied shared pointers
    // keep a removed one alive until the loop ends.
    for (auto& s : std::vector(systems_)) s->FixedStep();
    time_.fixedTime += time_.fixedDeltaTime;
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;  // a long stall: don't spiral
  time_.inFixedStep = false;

  for (auto& s : std::vector(systems_)) s->PreUpdate();
  Dispatch(&Component::Update);
  RunTimers();
  RunCoroutines();
  for (auto& s : std::vector(systems_)) s->PostUpdate();
  Dispatch(&Component::LateUpdate);
  for (auto& s : std::vector(systems_)) s->PostLateUpdate();

  DestroyPending();
  Compact();
  Sweep();
  // Cleared before the deferred work, so that work no longer counts as inside a frame and may free
  // objects directly.
  inFrame_ = false;
  // Moved out first, so work queued by one of these functions goes to the emptied list and runs at
  // the end of the next frame.
  auto work = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : work) fn();
}

// --- destruction ------------------------------------------------------------------------------

void World::RequestDestroy(GameObject* object) {
  if (object->destroying_) return;
  // Flags the whole subtree at once, which stops its updates and timers right away, but only the
  // top object is queued. A later request for a flagged child returns early.
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->destroying_ = true;
    for (auto& c : g->components_) c->destroying_ = true;
    for (Transform* t : g->transform().children()) mark(t->gameObject());
  };
  mark(object);
  destroyObjects_.push_back(object);
  if (!inFrame_ && callDepth_ == 0) DestroyPending();
}

void World::RequestDestroy(Component* component) {
  if (component->destroying_) return;
  component->destroying_ = true;
  destroyComponents_.push_back(component);
  if (!inFrame_ && callDepth_ == 0) DestroyPending();
}

void World::Retire(Component* c) {
  c->destroying_ = true;
  if (c->live_) SetLive(c, false);
  // A component that never had Awake gets no OnDestroy, and destroyed_ limits it to one call even
  // when both a child and its parent were queued.
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    Guarded(c, &Component::OnDestroy);
  }
  for (auto& q : startQueue_) {
    if (q == c) q = nullptr;
  }
  std::erase(destroyComponents_, c);  // retired early (a Detach): no second farewell
  // Only marked here: a timer or sequence of this component may be the one running right now.
  CancelTimers(c);
  StopCoroutines(c);
  Sweep();
}

void World::ForgetPending(const Scene* scene) {
  // Reads through the queued pointers, so this must run while the scene's objects still exist.
  std::erase_if(destroyObjects_, [scene](GameObject* g) { return g->scene() == scene; });
  std::erase_if(destroyComponents_, [scene](Component* c) { return c->gameObject()->scene() == scene; });
}

void World::Sweep() {
  // A walk holds raw pointers to entries and may be executing one of them; freeing it now would
  // destroy the running function or sequence.
  if (walking_ > 0) return;
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return r->stopped; });
}

void World::DestroyPending() {
  // OnDestroy hooks can lead back here. Their requests stay queued and the outer loop takes them
  // in a later round, up to 16.
  if (destroyingNow_) return;
  destroyingNow_ = true;
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    std::vector<Component*> comps;
    comps.swap(destroyComponents_);
    for (Component* c : comps) {
      GameObject* owner = c->gameObject();
      if (owner->isDestroying()) continue;  // goes with its object below
      Retire(c);
      owner->Free(c);
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyObjects_);
    std::vector<Scene*> touched;
    for (GameObject* g : objects) {
      // Retires the subtree while its objects still exist; scenes are told to collect only after
      // the whole batch is retired, so OnDestroy hooks don't meet objects freed earlier in that
      // batch.
      std::function<void(GameObject*)> retire = [&](GameObject* x) {
        for (std::size_t i = 0; i < x->components_.size(); ++i) Retire(x->components_[i].get());
        for (Transform* t : std::vector(x->transform().children())) retire(t->gameObject());
      };
      retire(g);
      if (std::find(touched.begin(), touched.end(), g->scene()) == touched.end()) touched.push_back(g->scene());
    }
    for (Scene* s : touched) s->CollectDestroyed();
  }
  destroyingNow_ = false;
  Compact();
}

// --- timers -----------------------------------------------------------------------------------

TimerId World::AddTimer(Component* owner, std::string name, double due, double period, std::function<void()> fn) {
  auto t = std::make_unique<Timer>();
  // Ids start at 1, so 0 is never a timer's id.
  t->id = ++nextTimer_;
  t->owner = owner;
  t->name = std::move(name);
  t->due = due;
  t->period = period;
  t->fn = std::move(fn);
  TimerId id = t->id;
  timers_.push_back(std::move(t));
  return id;
}

void World::CancelTimers(Component* owner) {
  for (auto& t : timers_) {
    if (t->owner == owner) t->cancelled = true;
  }
}

void World::CancelTimers(Component* owner, std::string_view name) {
  for (auto& t : timers_) {
    if (t->owner == owner && t->name == name) t->cancelled = true;
  }
}

void World::CancelTimer(TimerId id) {
  for (auto& t : timers_) {
    if (t->id == id) t->cancelled = true;
  }
}

bool World::HasTimer(const Component* owner, std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](auto& t) { return !t->cancelled && t->owner == owner && t->name == name; });
}

bool World::HasTimer(const Component* owner) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return !t->cancelled && t->owner == owner; });
}

void World::RunTimers() {
  const double now = time_.time;
  ++walking_;
  // Timers added by a callback wait for the next walk. They may reallocate the vector, but t stays
  // valid because each Timer is its own heap object.
  const std::size_t n = timers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Timer* t = timers_[i].get();
    int runs = 0;
    // A timer only fires while its component runs; it waits while the component is inactive.
    while (!t->cancelled && t->owner->live_ && !t->owner->destroying_ && t->due <= now + kTimeEpsilon &&
           runs < kMaxTimerRunsPerFrame) {
      ++runs;
      // Due time and cancelled flag change before the callback, so it can cancel or replace its
      // own timer. With period 0.5, due 1.0 and now 2.1 it runs three times and is next due at
      // 2.5.
      if (t->period > 0.0) {
        t->due += t->period;
      } else {
        t->cancelled = true;
      }
      // The result is ignored: a repeating timer that throws keeps its schedule, whereas a
      // sequence that throws is stopped.
      LoggingExceptions(t->owner, "timer", t->name, t->fn);
    }
  }
  --walking_;
  Sweep();
}

// --- sequences --------------------------------------------------------------------------------

CoroutineId World::AddCoroutine(Component* owner, Coroutine routine) {
  if (!owner->live_ || owner->destroying_) {
    Debug::LogWarning("Coroutine couldn't be started because " + Describe(owner) + " is not active");
    return 0;
  }
  auto r = std::make_unique<Routine>();
  r->id = ++nextRoutine_;
  r->owner = owner;
  r->co = std::make_unique<Coroutine>(std::move(routine));
  CoroutineId id = r->id;
  Routine* raw = r.get();
  // Listed before its first steps run, so StopCoroutines called from within them finds it. The
  // returned id may already belong to a finished sequence, for which IsRunning answers false.
  routines_.push_back(std::move(r));
  // The first steps run now, maybe outside a frame: as a callback, so what they destroy (their
  // own component, even) waits, and the sequence's frame is not freed under it.
  ++callDepth_;
  ++walking_;
  if (LoggingExceptions(owner, "sequence", {}, [&] {
        if (!raw->co->Begin(time_.time, time_.frameCount)) raw->stopped = true;
      })) {
    raw->stopped = true;
  }
  --walking_;
  --callDepth_;
  return id;
}

void World::StopCoroutine(CoroutineId id) {
  for (auto& r : routines_) {
    if (r->id == id) r->stopped = true;
  }
}

void World::StopCoroutines(Component* owner) {
  for (auto& r : routines_) {
    if (r->owner == owner) r->stopped = true;
  }
}

bool World::IsRunning(CoroutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](auto& r) { return r->id == id && !r->stopped; });
}

void World::RunCoroutines() {
  ++walking_;
  // Sequences started during this walk had their first steps in AddCoroutine, so they lie beyond n
  // and aren't stepped again here.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Routine* r = routines_[i].get();
    if (r->stopped || !r->owner->live_ || r->owner->destroying_) continue;
    if (LoggingExceptions(r->owner, "sequence", {}, [&] {
          if (!r->co->Step(time_.time, time_.frameCount)) r->stopped = true;
        })) {
      r->stopped = true;
    }
  }
  --walking_;
  Sweep();
}

}  // namespace eng
