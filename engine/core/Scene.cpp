#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

// Maps the objects and components of a copied tree to their copies.
class ObjectRemap {
 public:
  void Add(const void* from, void* to) { map_[from] = to; }
  // The same for the objects and components themselves, which weak handles name.
  void AddObject(const Object* from, Object* to) { objects_.emplace_back(from, to); }
  Object* FindObject(const Object* from) const;
  // The copy of an object or component of the source tree; null for anything else.
  void* Find(const void* from) const {
    if (!from) return nullptr;
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const void*, void*> map_;
  std::vector<std::pair<const Object*, Object*>> objects_;
  mutable std::unordered_map<const Object*, Object*> objectMap_;  // made on the first FindObject
};

namespace {
// Every reference copied while a tree is copied: the copies' own references, also those inside
// containers and structs of the copied components. Temporaries that go away are forgotten.
class RefCopySession : public RefWatch {
 public:
  // Points the references that aim into the copied tree at the copies of their targets.
  void PointIntoCopy(const ObjectRemap& remap) const {
    for (void** slot : refs_) {
      if (void* copy = remap.Find(*slot)) *slot = copy;
    }
    for (HandleSlot* handle : handles_) {
      const Object* target = handle->token() ? handle->token()->object : nullptr;
      if (Object* copy = target ? remap.FindObject(target) : nullptr) handle->Retarget(copy->token());
    }
  }

 private:
  void Copied(void** slot) override { refs_.push_back(slot); }
  void Dropped(void** slot) override { Forget(refs_, slot); }
  void Copied(HandleSlot* handle) override { handles_.push_back(handle); }
  void Dropped(HandleSlot* handle) override { Forget(handles_, handle); }
  // Temporaries go away soon after they were made: look from the back.
  template <class S>
  static void Forget(std::vector<S>& slots, S slot) {
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      if (*it == slot) {
        *it = slots.back();
        slots.pop_back();
        return;
      }
    }
  }
  std::vector<void**> refs_;
  std::vector<HandleSlot*> handles_;
};
}  // namespace

Object* ObjectRemap::FindObject(const Object* from) const {
  if (objectMap_.empty()) objectMap_.insert(objects_.begin(), objects_.end());
  auto it = objectMap_.find(from);
  return it == objectMap_.end() ? nullptr : it->second;
}

Scene::Scene(std::string name, World* world) : name_(std::move(name)), world_(world) {
  if (world_) world_->RegisterScene(this);
}

// Calls DestroyAllNow() because DestroyAll() could put the work off beyond this scene's life.
// Unregistering comes last, after the components are retired.
Scene::~Scene() {
  DestroyAllNow();
  if (world_) world_->UnregisterScene(this);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(this, std::move(name));
  GameObject* go = object.get();
  objects_.push_back(std::move(object));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
  }
  Changed(go, false);
  return go;
}

void Scene::Changed(GameObject* object, bool includeChildren) {
  if (!world_) return;
  if (building()) {
    touched_.emplace_back(object, includeChildren);
  } else {
    world_->Refresh(object, includeChildren);
  }
}

// Builds nest: an Instantiate() inside a scene builder takes building_ from 1 to 2 and back to 1,
// so nothing wakes until the builder's own bracket closes at 0. A call without a matching
// BeginBuild() is ignored.
void Scene::EndBuild() {
  if (building_ == 0) return;
  if (--building_ > 0 || !world_) return;
  // Everything built now exists: wake it up in the order it was made.
  auto touched = std::move(touched_);
  // Emptied before the loop because Refresh may run code that starts another build; its entries
  // must not land in the vector being walked.
  touched_.clear();
  for (auto& [object, children] : touched) {
    if (!object->isDestroying()) world_->Refresh(object, children);
  }
}

GameObject* Scene::CopyTree(const GameObject& source, Transform* parent, ObjectRemap& remap) {
  GameObject* go = CreateObject(source.name(), parent);
  go->tag = source.tag;
  go->layer = source.layer;
  go->activeSelf_ = source.activeSelf();
  const Transform& st = source.transform();
  go->transform_.localPosition = st.localPosition;
  go->transform_.localRotation = st.localRotation;
  go->transform_.localScale = st.localScale;
  remap.Add(&source, go);
  remap.AddObject(&source, go);
  remap.Add(&st, &go->transform_);
  for (auto& c : source.components()) {
    std::unique_ptr<Component> copy = c->Clone();
    remap.Add(c.get(), copy.get());
    remap.AddObject(c.get(), copy.get());
    go->Attach(std::move(copy));
  }
  for (Transform* child : st.children()) CopyTree(*child->gameObject(), &go->transform_, remap);
  return go;
}

GameObject* Scene::Instantiate(const GameObject& source, Transform* parent) {
  BeginBuild();
  ObjectRemap remap;
  GameObject* root;
  {
    RefCopySession session;
    root = CopyTree(source, parent, remap);
    session.PointIntoCopy(remap);
  }
  EndBuild();
  return root;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->transform().parent() && !o->isDestroying()) out.push_back(o.get());
  }
  return out;
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& o : objects_) {
    if (o->name() == name && !o->isDestroying() && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
  for (auto& o : objects_) {
    if (o->name() == name && !o->isDestroying()) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_) {
    if (o->tag == tag && !o->isDestroying() && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

void Scene::MoveRootTo(GameObject* root, Scene& target) {
  if (&target == this || root->transform().parent()) return;
  // The tree is listed parents first and joins the target in that order. Just the owning pointers
  // move, so object addresses and parent links stay valid.
  std::vector<GameObject*> tree;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    tree.push_back(g);
    for (Transform* c : g->transform().children()) collect(c->gameObject());
  };
  collect(root);
  for (GameObject* g : tree) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == g; });
    if (it == objects_.end()) continue;
    g->scene_ = &target;
    target.objects_.push_back(std::move(*it));
    objects_.erase(it);
  }
}

void Scene::DestroyAll() {
  if (world_ && world_->busy()) {
    // The caller may be one of these objects: they go at the end of the frame.
    for (GameObject* root : roots()) Destroy(root);
    return;
  }
  DestroyAllNow();
}

void Scene::DestroyAllNow() {
  if (world_) {
    // Marks everything before the first farewell call, so that a Find() made from one no longer
    // answers objects of this scene.
    for (auto& o : objects_) {
      o->destroying_ = true;
      for (auto& c : o->components_) c->destroying_ = true;
    }
    // By index: a farewell call may still create objects (they go too).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      o->destroying_ = true;
      for (std::size_t j = 0; j < o->components_.size(); ++j) {
        o->components_[j]->destroying_ = true;
        world_->Retire(o->components_[j].get());
      }
    }
    world_->ForgetPending(this);
  }
  // Children before parents is not needed: every object of the scene goes at once.
  for (auto& o : objects_) {
    o->transform_.children_.clear();
    o->transform_.parent_ = nullptr;
  }
  objects_.clear();
}

void Scene::CollectDestroyed() {
  for (auto& o : objects_) {
    if (!o->isDestroying()) continue;
    Transform* parent = o->transform().parent();
    // A surviving parent would keep a dangling child pointer, so the link is cut before the erase.
    // When the parent is dying too, its child list goes with it.
    if (parent && !parent->gameObject()->isDestroying()) o->transform_.DetachFromParent();
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroying(); });
}

// Marks the whole subtree because CollectDestroyed() frees marked objects alone: an unmarked child
// would be left pointing at a freed parent.
void Scene::MarkForRemoval(GameObject* object) {
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->destroying_ = true;
    for (Transform* c : g->transform().children()) mark(c->gameObject());
  };
  mark(object);
  CollectDestroyed();
}

// ---------------------------------------------------------------------------------------------

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", &world)) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.count(std::string(name)) > 0; }

void SceneManager::LoadScene(std::string_view name) {
  if (world_.busy()) {
    Schedule(name);
  } else {
    LoadSceneNow(name);
  }
}

void SceneManager::Schedule(std::string_view name) {
  // A non-empty pending_ also means that a callback is queued. Requests for "A" and then "B" in
  // one frame register one callback, which loads "B".
  bool scheduled = !pending_.empty();
  pending_ = std::string(name);
  if (!scheduled) world_.AtEndOfFrame([this] { ApplyPendingLoad(); });
}

void SceneManager::ApplyPendingLoad() {
  if (pending_.empty()) return;
  std::string name = std::move(pending_);
  // Emptied before the load, so that a LoadSceneNow() that finds the world busy can queue a new
  // callback through Schedule().
  pending_.clear();
  LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  auto it = builders_.find(std::string(name));
  if (it == builders_.end()) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is registered");
    return false;
  }
  if (world_.busy()) {
    Schedule(name);
    return true;
  }
  // Tears the old scene down before the new one is constructed; the assignment alone would do it
  // the other way round.
  active_.reset();
  active_ = std::make_unique<Scene>(std::string(name), &world_);
  active_->BeginBuild();
  it->second(*active_);
  active_->EndBuild();
  return true;
}

Scene& SceneManager::EnsureActive() {
  if (!active_) active_ = std::make_unique<Scene>("Untitled", &world_);
  return *active_;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // MoveRootTo() ignores objects with a parent, so the topmost ancestor moves, and the entire tree
  // with it.
  GameObject* root = object->transform().root()->gameObject();
  if (root->scene() && root->scene() != persistent_.get()) root->scene()->MoveRootTo(root, *persistent_);
}

GameObject* SceneManager::Find(std::string_view name) const {
  if (active_) {
    if (GameObject* g = active_->Find(name)) return g;
  }
  return persistent_->Find(name);
}

void SceneManager::UnloadAll() {
  if (world_.busy()) {
    world_.AtEndOfFrame([this] { UnloadAll(); });
    return;
  }
  active_.reset();
  // Emptied but not released, because Find() and persistent() dereference it without a check.
  if (persistent_) persistent_->DestroyAll();
}

}  // namespace eng
