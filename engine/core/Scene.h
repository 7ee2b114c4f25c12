#pragma once
// A scene: the objects it holds, lookups by name, and template copies.
//
// Objects are built with CreateObject(); while a scene is being built (BeginBuild/EndBuild, used
// by scene loading and template copies) no lifecycle call runs, so every component of the tree
// exists before the first Awake.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;
class Component;
class Transform;
class World;
class Object;

class ObjectRemap;

class Scene {
 public:
  // A scene without a world is a store of templates: its components never run.
  Scene(std::string name, World* world);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World* world() const { return world_; }
  bool runsLifecycle() const { return world_ != nullptr; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deep copy of `source` (from any scene or template store) with its components; references
  // inside the copied tree point at the copies. The copy keeps the source's active flags.
  GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);

  std::vector<GameObject*> roots() const;
  // First object with this name that is active in the hierarchy (inactive ones are not found).
  GameObject* Find(std::string_view name) const;
  // First object with this name, active or not.
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  int objectCount() const { return static_cast<int>(objects_.size()); }

  // An object's activation, components or parent changed: run the lifecycle calls now, or at
  // EndBuild while building.
  void Changed(GameObject* object, bool includeChildren);

  void BeginBuild() { ++building_; }
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Moves an object tree (a root) into another scene, keeping it alive.
  void MoveRootTo(GameObject* root, Scene& target);
  // Destroys everything (runs OnDisable / OnDestroy): at once, or at the end of the frame when
  // asked for inside one. Used when a scene is unloaded.
  void DestroyAll();
  // Frees objects whose destruction was requested; called by the World at the end of the frame.
  void CollectDestroyed();
  // Template stores have no frame: a destroyed object there is freed at once.
  void MarkForRemoval(GameObject* object);

 private:
  friend class GameObject;
  friend class World;
  std::string name_;
  World* world_;
  void DestroyAllNow();
  GameObject* CopyTree(const GameObject& source, Transform* parent, ObjectRemap& remap);

  int building_ = 0;
  std::vector<std::pair<GameObject*, bool>> touched_;  // objects changed while building
  std::vector<std::unique_ptr<GameObject>> objects_;
};

// Scenes by name, the active scene and the scene of objects kept across loads.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  explicit SceneManager(World& world);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  // Loads at the end of the current frame (or at once when no frame is running): the objects of
  // the old scene are destroyed, the kept ones survive, the new scene is built.
  void LoadScene(std::string_view name);
  // Loads at once; inside a frame or a component's callback it waits for the end of the frame
  // like LoadScene (the caller may belong to the scene being replaced). Answers whether a scene
  // of that name is registered.
  bool LoadSceneNow(std::string_view name);
  void ApplyPendingLoad();

  Scene* active() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  void DontDestroyOnLoad(GameObject* object);
  // Searches the active scene, then the kept objects.
  GameObject* Find(std::string_view name) const;
  // Destroys the active scene and the kept objects (at the end of the frame inside one).
  void UnloadAll();
  // The active scene, made empty when nothing was loaded yet.
  Scene& EnsureActive();

 private:
  World& world_;
  std::unordered_map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  void Schedule(std::string_view name);
  std::string pending_;
};

}  // namespace eng
