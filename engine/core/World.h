#pragma once
// Drives the lifecycle of every live component: start queue, updates, fixed steps, timers,
// sequences, deferred destruction.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

class GameObject;
class Scene;

// Engine systems that run each frame around the components (UI events, tweens, animation,
// particles, physics). Registered with the World; called in registration order.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void PreUpdate() {}      // after input, before component updates (UI clicks)
  virtual void FixedStep() {}      // after components' FixedUpdate
  virtual void PostUpdate() {}     // after updates, timers and sequences (tweens, animators)
  virtual void PostLateUpdate() {} // after LateUpdate (particles, camera blending)
};

class World {
 public:
  explicit World(Time& time);
  ~World();

  Time& time() { return time_; }
  void AddSystem(std::shared_ptr<FrameSystem> system);
  void RemoveSystem(const std::shared_ptr<FrameSystem>& system);
  template <class T> T* FindSystem() const {
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // One frame of length dt (before time scaling). Input must already be read for the frame.
  void Frame(float dt);
  bool inFrame() const { return inFrame_; }
  // A frame or a component callback is under way: whatever would free objects now (a scene
  // load, a scene's DestroyAll, a Detach) waits for the end of the frame instead.
  bool busy() const { return inFrame_ || callDepth_ > 0; }
  // Work to run at the very end of the frame, after destruction (scene loads).
  void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }
  // Runs a callback of `owner` that isn't a lifecycle hook (a button's click handlers): counted as
  // a callback, and an exception it throws is logged as "<owner> <what>: <message>".
  void Call(const Component* owner, std::string_view what, const std::function<void()>& fn);

  // Called by objects and components when their state changes.
  void Refresh(GameObject* object, bool includeChildren);
  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void RegisterScene(Scene* scene);
  void UnregisterScene(Scene* scene);
  // Runs OnDisable/OnDestroy for a component being freed; its timers and sequences are
  // cancelled and swept once no frame walks them.
  void Retire(Component* component);
  // A scene frees all its objects at once: forget destruction requests that point into it.
  void ForgetPending(const Scene* scene);

  // Timers.
  TimerId AddTimer(Component* owner, std::string name, double due, double period, std::function<void()> fn);
  void CancelTimers(Component* owner);
  void CancelTimers(Component* owner, std::string_view name);
  void CancelTimer(TimerId id);
  bool HasTimer(const Component* owner, std::string_view name) const;
  bool HasTimer(const Component* owner) const;

  // Sequences.
  CoroutineId AddCoroutine(Component* owner, Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopCoroutines(Component* owner);
  bool IsRunning(CoroutineId id) const;

  int liveComponentCount() const;

 private:
  struct Timer {
    TimerId id;
    Component* owner;
    std::string name;
    double due;
    double period;  // 0 for one-shot
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Routine {
    CoroutineId id;
    Component* owner;
    std::unique_ptr<Coroutine> co;
    bool stopped = false;
  };

  void SetLive(Component* c, bool live);
  void RunStarts();
  void RunTimers();
  void RunCoroutines();
  // Frees cancelled timers and finished sequences (their frames) unless a walk is under way.
  void Sweep();
  void Dispatch(void (Component::*hook)());
  void DestroyPending();
  void Guarded(Component* c, void (Component::*hook)());
  void Compact();

  Time& time_;
  bool inFrame_ = false;
  double fixedAccumulator_ = 0.0;
  std::vector<std::shared_ptr<FrameSystem>> systems_;
  std::vector<Scene*> scenes_;
  std::vector<Component*> live_;          // in order of becoming live; null = removed
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<std::function<void()>> endOfFrame_;
  TimerId nextTimer_ = 0;
  CoroutineId nextRoutine_ = 0;
  bool liveDirty_ = false;
  int callDepth_ = 0;          // component callbacks under way
  int walking_ = 0;            // timer or sequence walks under way: entries stay where they are
  bool destroyingNow_ = false;
};

}  // namespace eng
