#pragma once
// Multicast events, the way the game's components talk to each other.
//
// Handlers are added with Add() and removed with the id it returned, or by (owner, method) for
// member handlers. Raising is re-entrancy safe: a handler added while the event is being raised
// is not called in that raise; a handler removed while the event is being raised is not called
// afterwards in that raise, even if it had not been reached yet.
//
// Copying an event gives an event with no handlers (a copied component subscribes anew).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using HandlerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  HandlerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr, {}); }

  // Member handler; removable with Remove(owner, method).
  template <class T>
  HandlerId Add(T* owner, void (T::*method)(Args...)) {
    return AddEntry([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); },
                    owner, MethodKey(method));
  }

  bool Remove(HandlerId id) {
    for (auto& e : *entries_) {
      if (e.alive && e.id == id) {
        e.alive = false;
        Compact();
        return true;
      }
    }
    return false;
  }

  template <class T>
  bool Remove(T* owner, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    for (auto& e : *entries_) {
      if (e.alive && e.owner == owner && e.method == key) return Remove(e.id);
    }
    return false;
  }

  // Removes every handler whose owner is `owner`.
  void RemoveAll(const void* owner) {
    for (auto& e : *entries_) {
      if (e.owner == owner) e.alive = false;
    }
    Compact();
  }

  void Clear() {
    for (auto& e : *entries_) e.alive = false;
    Compact();
  }

  int Count() const {
    int n = 0;
    for (auto& e : *entries_) n += e.alive ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    // Hold the list alive for the duration of the raise and walk the entries present now.
    auto entries = entries_;
    ++*depth_;
    const std::size_t n = entries->size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!(*entries)[i].alive) continue;
      Handler h = (*entries)[i].handler;  // copy: the vector may grow during the call
      h(args...);
    }
    --*depth_;
    const_cast<Event*>(this)->Compact();
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    const void* owner;
    std::vector<unsigned char> method;
    bool alive;
  };

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  HandlerId AddEntry(Handler handler, const void* owner, std::vector<unsigned char> method) {
    HandlerId id = ++*nextId_;
    entries_->push_back(Entry{id, std::move(handler), owner, std::move(method), true});
    return id;
  }

  void Compact() {
    if (*depth_ > 0) return;
    auto& v = *entries_;
    std::erase_if(v, [](const Entry& e) { return !e.alive; });
  }

  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
  std::shared_ptr<int> depth_ = std::make_shared<int>(0);
  std::shared_ptr<HandlerId> nextId_ = std::make_shared<HandlerId>(0);
};

}  // namespace eng
