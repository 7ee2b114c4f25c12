#pragma once
// Base of scene objects and components: a name and a liveness token that weak handles watch.
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace eng {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectToken {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : token_(std::make_shared<ObjectToken>(ObjectToken{this})) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { token_->object = nullptr; }

  const std::shared_ptr<ObjectToken>& token() const { return token_; }

 private:
  std::shared_ptr<ObjectToken> token_;
};

// The part of every Handle that does not depend on its type: the target's token. Template copies
// watch handles like references (see Ref.h) and point those into the template at the copies.
class HandleSlot {
 public:
  const std::shared_ptr<ObjectToken>& token() const { return token_; }
  void Retarget(std::shared_ptr<ObjectToken> token) { token_ = std::move(token); }

 protected:
  HandleSlot() {
    if (detail::refWatch) detail::HandleMade(this);
  }
  explicit HandleSlot(std::shared_ptr<ObjectToken> token) : token_(std::move(token)) {
    if (detail::refWatch) detail::HandleMade(this);
  }
  HandleSlot(const HandleSlot& other) : token_(other.token_) {
    if (detail::refWatch) detail::HandleCopied(this);
  }
  HandleSlot(HandleSlot&& other) noexcept : token_(std::move(other.token_)) {
    if (detail::refWatch) detail::HandleCopied(this);
  }
  HandleSlot& operator=(const HandleSlot&) = default;
  HandleSlot& operator=(HandleSlot&&) noexcept = default;
  ~HandleSlot() {
    if (detail::refWatch) detail::HandleDropped(this);
  }

 private:
  std::shared_ptr<ObjectToken> token_;
};

// A weak reference to a scene object or component: reads as null once the target is destroyed
// at the end of the frame.
template <class T>
class Handle : public HandleSlot {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : HandleSlot(target ? static_cast<const Object*>(target)->token() : nullptr) {}

  T* get() const { return token() && token()->object ? static_cast<T*>(token()->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  Handle& operator=(T* target) { return *this = Handle(target); }
};

}  // namespace eng
