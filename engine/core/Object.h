#pragma once
// Base of scene objects and components: a name and a liveness token that weak handles watch.
#include <memory>
#include <string>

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

// A weak reference to a scene object or component: reads as null once the target is destroyed
// at the end of the frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : token_(target ? static_cast<const Object*>(target)->token() : nullptr) {}

  T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  Handle& operator=(T* target) { return *this = Handle(target); }

 private:
  std::shared_ptr<ObjectToken> token_;
};

}  // namespace eng
