#pragma once
// Multicast events, the way the game's components talk to each other.
//
// Handlers are added with Add() and removed with the id it returned, or by (owner, method) for
// member handlers. Raising is re-entrancy safe: a handler added while the event is being raised
// is not called in that raise; a handler removed while the event is being raised is not called
// afterwards in that raise, even if it had not been reached yet. A handler may destroy the
// object that holds the event.
//
// Lifetimes: a handler never outlives what it calls into.
//   - Made with an owner that is a scene object or component (Add(this, &T::M), or
//     Add(owner, lambda)), it drops itself when that owner is destroyed, so a forgotten Remove in
//     OnDestroy is harmless.
//   - Made while a Runtime is running, it drops itself when that Runtime ends: a static event
//     (`static inline eng::Event<...>`) outlives every run, the handlers made in a run do not.
//   - Made with no Runtime running and no owner object, it stays until removed.
//
// Copying an event gives an event with no handlers (a copied component subscribes anew).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

using HandlerId = std::uint64_t;

namespace detail {
// What a subscription's life hangs on: its owner object (if it is one) and the Runtime it was
// made in (if one was running).
struct EventBinding {
  std::shared_ptr<ObjectToken> owner;
  std::weak_ptr<const void> runtime;
  bool runtimeBound = false;

  bool Alive() const { return (!owner || owner->object) && (!runtimeBound || !runtime.expired()); }
};
// Binds to `owner` (may be null) and to the Runtime running now.
EventBinding BindSubscription(const Object* owner);
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&& o) : state_(std::exchange(o.state_, std::make_shared<State>())) {}
  Event& operator=(Event&& o) {
    if (this != &o) state_ = std::exchange(o.state_, std::make_shared<State>());
    return *this;
  }

  HandlerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr, nullptr, {}); }

  // A handler that lives no longer than `owner` (a scene object or component); removable with
  // RemoveAll(owner).
  template <class T>
    requires std::is_base_of_v<Object, T>
  HandlerId Add(T* owner, Handler handler) {
    return AddEntry(std::move(handler), owner, owner, {});
  }

  // Member handler; removable with Remove(owner, method). When T is a scene object or component
  // the handler also drops itself when the owner is destroyed.
  template <class T>
  HandlerId Add(T* owner, void (T::*method)(Args...)) {
    const Object* lifeOwner = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) lifeOwner = owner;
    return AddEntry([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); },
                    owner, lifeOwner, MethodKey(method));
  }

  bool Remove(HandlerId id) {
    for (auto& e : state_->entries) {
      if (e.alive && e.id == id) {
        e.alive = false;
        Compact(*state_);
        return true;
      }
    }
    return false;
  }

  template <class T>
  bool Remove(T* owner, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    for (auto& e : state_->entries) {
      if (e.alive && e.owner == owner && e.method == key) return Remove(e.id);
    }
    return false;
  }

  // Removes every handler whose owner is `owner`.
  void RemoveAll(const void* owner) {
    for (auto& e : state_->entries) {
      if (e.owner == owner) e.alive = false;
    }
    Compact(*state_);
  }

  void Clear() {
    for (auto& e : state_->entries) e.alive = false;
    Compact(*state_);
  }

  int Count() const {
    int n = 0;
    for (auto& e : state_->entries) n += e.Live() ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    // Hold the list alive for the duration of the raise (a handler may free this event) and walk
    // the entries present now.
    std::shared_ptr<State> state = state_;
    RaiseScope scope(*state);
    const std::size_t n = state->entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!state->entries[i].Live()) continue;
      Handler h = state->entries[i].handler;  // copy: the list may grow during the call
      h(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    const void* owner;
    std::vector<unsigned char> method;
    detail::EventBinding binding;
    bool alive;

    bool Live() const { return alive && binding.Alive(); }
  };
  struct State {
    std::vector<Entry> entries;
    int depth = 0;
    HandlerId nextId = 0;
  };
  // Counts a raise under way; the list is tidied when the outermost raise ends (also by throw).
  struct RaiseScope {
    State& state;
    explicit RaiseScope(State& s) : state(s) { ++state.depth; }
    ~RaiseScope() {
      --state.depth;
      Compact(state);
    }
  };

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  HandlerId AddEntry(Handler handler, const void* owner, const Object* lifeOwner, std::vector<unsigned char> method) {
    HandlerId id = ++state_->nextId;
    state_->entries.push_back(
        Entry{id, std::move(handler), owner, std::move(method), detail::BindSubscription(lifeOwner), true});
    return id;
  }

  static void Compact(State& state) {
    if (state.depth > 0) return;
    std::erase_if(state.entries, [](const Entry& e) { return !e.Live(); });
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
