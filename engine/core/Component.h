#pragma once
// Components: the game's behaviour, attached to scene objects.
//
// Lifecycle (driven by the World):
//   Awake      once, the first time the object is active in the hierarchy
//   OnEnable   every time the component becomes active and enabled (also through a parent)
//   Start      once, before the component's first Update
//   Update / FixedUpdate (every 0.02 s of game time) / LateUpdate (after all updates)
//   OnDisable  every time it stops being active and enabled
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
// Timers and timed sequences belong to their component: they stop when it is disabled or destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Transform;
class Runtime;
struct Time;

using TimerId = std::uint64_t;

class Component : public Object {
 public:
  Component() = default;
  // Copies only what a template copy should carry; lifecycle flags start fresh.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled on an object that is active in the hierarchy (true already while the scene that
  // holds it is being woken up, before its own OnEnable).
  bool isActiveAndEnabled() const;
  // OnEnable has run and OnDisable has not: the component takes part in the frame.
  bool isLive() const { return live_; }
  bool isDestroying() const { return destroying_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Template support: a deep copy of this component (see ComponentOf). Its eng::Ref and
  // eng::Handle fields into the copied tree are pointed at the copies by Scene::Instantiate.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Bytes of the whole component (its most derived class), for checks that read its fields.
  virtual std::size_t objectSize() const = 0;

  // One-shot and repeating calls on game time. A name lets CancelInvoke(name) stop every pending
  // run of that call; the empty name is allowed.
  TimerId Invoke(std::string_view name, float delay, std::function<void()> fn);
  TimerId InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> fn);
  void CancelInvoke();  // every timer of this component
  void CancelInvoke(std::string_view name);
  void CancelInvoke(TimerId id);
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Timed sequences. The coroutine runs at once up to its first wait.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();
  bool IsCoroutineRunning(CoroutineId id) const;

  // Lookups through the object.
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  Runtime& runtime() const;
  const Time& time() const;

 private:
  friend class GameObject;
  friend class World;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;         // active in hierarchy, enabled, and running
  bool startQueued_ = false;
  bool destroying_ = false;
  bool destroyed_ = false;    // OnDestroy has run
  int liveIndex_ = -1;        // slot in the World's list of live components
};

// Gives a component class its Clone() through its copy constructor:
//   class Spinner : public eng::ComponentOf<Spinner> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  std::size_t objectSize() const override { return sizeof(Derived); }
};

}  // namespace eng

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
}  // namespace eng
