#pragma once
// A scene object: name, tag, layer, active flag, transform, and its components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool isDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Creates a child object (active) in the same scene.
  GameObject* CreateChild(std::string name);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);
  // Removes a component: its OnDisable/OnDestroy run and it is freed, at once, or at the end of
  // the frame when asked for inside one (the component may be the one running).
  void Detach(Component* component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Searches this object and its descendants, depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](Component* c) {
      found = dynamic_cast<T*>(c);
      return found != nullptr;
    });
    return found;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return false;
    });
    return out;
  }
  // Searches this object and its ancestors.
  template <class T> T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  // Visits the components of this object and its descendants (skipping inactive objects unless
  // asked); stops when the visitor returns true.
  bool VisitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const;
  // Frees a component whose farewell calls have run.
  void Free(Component* component);

  Scene* scene_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with its children) or a single component for destruction at the end of the
// frame. Safe to call twice.
void Destroy(GameObject* object);
void Destroy(Component* component);

// Shows or hides an object that may be missing: a scene reference left unset does nothing.
inline void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace eng
