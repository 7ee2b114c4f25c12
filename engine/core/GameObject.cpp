/*
 * Keeps an object's active flag and component list, and reports changes in either to its scene.
 * Destruction goes through the World when the scene has one, while Detach can also free a
 * component on the spot if the World is not busy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first (they may still look at their object while being freed).
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  // Active means this object and all its ancestors have their own flag set, so the answer is
  // worked out on each call by walking up to the root.
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject()->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  if (scene_) scene_->Changed(this, true);
}

GameObject* GameObject::CreateChild(std::string name) {
  return scene_->CreateObject(std::move(name), &transform_);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner must be set before the scene is told, so that code reached from Changed can use the
  // component's object.
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (scene_) scene_->Changed(this, false);
  return c;
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  if (!includeInactive && !activeInHierarchy()) return false;
  for (auto& c : components_) {
    if (visit(c.get())) return true;
  }
  for (Transform* child : transform_.children()) {
    const GameObject* go = child->gameObject();
    // An inactive child is skipped with its whole subtree, even if objects below it have their own
    // flag set.
    if (!includeInactive && !go->activeSelf()) continue;
    if (go->VisitTree(includeInactive, visit)) return true;
  }
  return false;
}

void Destroy(GameObject* object) {
  // The isDestroying test makes a repeated request harmless.
  if (!object || object->isDestroying()) return;
  Scene* scene = object->scene();
  if (scene && scene->world()) {
    scene->world()->RequestDestroy(object);
  } else if (scene) {
    scene->MarkForRemoval(object);
  }
}

void Destroy(Component* component) {
  if (!component || component->isDestroying()) return;
  Scene* scene = component->gameObject() ? component->gameObject()->scene() : nullptr;
  if (scene && scene->world()) scene->world()->RequestDestroy(component);
}

}  // namespace eng

namespace eng {
void GameObject::Detach(Component* component) {
  // A component that belongs to another object is ignored.
  if (!component || component->gameObject() != this) return;
  World* world = scene_ ? scene_->world() : nullptr;
  if (!world) {
    Free(component);
  } else if (world->busy()) {
    // While the World is busy the component may be the one running, so freeing it now could delete
    // the object whose method is still on the stack.
    world->RequestDestroy(component);
  } else {
    // Retire must come before Free, which deletes the component and leaves the pointer dangling.
    world->Retire(component);
    Free(component);
  }
}

void GameObject::Free(Component* component) {
  std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}
}  // namespace eng
