#pragma once
// A reference from a component to a scene object, a transform or another component, that stays
// right when its owner is copied from a template.
//
//   eng::Ref<eng::GameObject> pf_coin;          // reads like a pointer: ->, *, bool, ==, get()
//   std::vector<eng::Ref<eng::Image>> stars;
//
// Instantiate() watches every reference copied while it copies a tree and, once the whole tree
// exists, points each one that aimed into the template at the copy of its target. References to
// objects outside the copied tree (a shared camera, the screen canvas) keep their target.
// Outside a copy a Ref costs what a raw pointer costs, plus one thread-local test when it is
// made, copied or dropped.
#include <cstddef>
#include <vector>

namespace eng {

class RefWatch;
class HandleSlot;

namespace detail {
// The innermost open watch on this thread; null almost always.
extern constinit thread_local RefWatch* refWatch;
void RefCopied(void** slot);
void RefMade(void** slot);
void RefDropped(void** slot);
void HandleCopied(HandleSlot* handle);
void HandleMade(HandleSlot* handle);
void HandleDropped(HandleSlot* handle);
}  // namespace detail

// Told about every reference made, copied or dropped on its thread while it is open. Watches
// nest: an inner one passes everything on to the one it replaced.
class RefWatch {
 public:
  RefWatch(const RefWatch&) = delete;
  RefWatch& operator=(const RefWatch&) = delete;

 protected:
  RefWatch();
  virtual ~RefWatch();
  // A reference was copy-constructed (also as a member of a copied component or container).
  virtual void Copied(void** slot) = 0;
  // A reference was made any other way (empty, or from a pointer).
  virtual void Made(void** /*slot*/) {}
  // A reference is going away: its slot must not be touched again.
  virtual void Dropped(void** slot) = 0;
  // The same for weak handles (Object.h).
  virtual void Copied(HandleSlot* handle) = 0;
  virtual void Made(HandleSlot* /*handle*/) {}
  virtual void Dropped(HandleSlot* handle) = 0;

 private:
  friend void detail::RefCopied(void**);
  friend void detail::RefMade(void**);
  friend void detail::RefDropped(void**);
  friend void detail::HandleCopied(HandleSlot*);
  friend void detail::HandleMade(HandleSlot*);
  friend void detail::HandleDropped(HandleSlot*);
  RefWatch* outer_;
};

// The part of every Ref that does not depend on its type: the target's address.
class RefSlot {
 protected:
  RefSlot() { Made(); }
  explicit RefSlot(const void* target) : target_(const_cast<void*>(target)) { Made(); }
  RefSlot(const RefSlot& other) : target_(other.target_) {
    if (detail::refWatch) detail::RefCopied(&target_);
  }
  RefSlot& operator=(const RefSlot& other) {
    target_ = other.target_;
    return *this;
  }
  ~RefSlot() {
    if (detail::refWatch) detail::RefDropped(&target_);
  }
  void* target_ = nullptr;

 private:
  void Made() {
    if (detail::refWatch) detail::RefMade(&target_);
  }
};

template <class T>
class Ref : public RefSlot {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefSlot(target) {}
  Ref& operator=(T* target) {
    target_ = const_cast<void*>(static_cast<const void*>(target));
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    target_ = nullptr;
    return *this;
  }

  T* get() const { return static_cast<T*>(target_); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
};

// A list of references to the objects of a list of pointers (what scene builders hand over).
template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& targets) {
  return std::vector<Ref<T>>(targets.begin(), targets.end());
}

}  // namespace eng
