#pragma once
// Assets by path ("Prefab/PowderTins/Peach", "Sprites/Coin", "Sounds/Tap").
//
// Content registers what lives at a path: a ready asset, a loader that builds it on first use,
// or a folder loader that answers every path under a prefix. Loading a path that holds nothing
// (or something of another type) answers null and logs one warning per path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Asset {
 public:
  virtual ~Asset() = default;
};

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>()>;
  using FolderLoader = std::function<std::shared_ptr<Asset>(std::string_view name)>;

  // Kept for the whole run.
  void Register(std::string path, std::shared_ptr<Asset> asset);
  // Built on first load; UnloadUnused() drops it again while nobody holds it.
  void RegisterLoader(std::string path, Loader loader);
  // Answers any path "prefix + name" not registered by itself; null means "nothing there".
  void RegisterFolder(std::string prefix, FolderLoader loader);

  std::shared_ptr<Asset> LoadAny(std::string_view path);
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    auto any = LoadAny(path);
    auto typed = std::dynamic_pointer_cast<T>(any);
    if (any && !typed) ReportWrongType(path);
    return typed;
  }
  bool Exists(std::string_view path);
  // Paths registered one by one under a prefix, in sorted order.
  std::vector<std::string> List(std::string_view prefix) const;
  // Releases loader-built assets that nothing else holds. Returns how many were released.
  int UnloadUnused();
  int cachedCount() const { return static_cast<int>(cache_.size()); }

 private:
  void ReportMissing(std::string_view path);
  void ReportWrongType(std::string_view path);

  std::unordered_map<std::string, std::shared_ptr<Asset>> fixed_;
  std::unordered_map<std::string, Loader> loaders_;
  std::vector<std::pair<std::string, FolderLoader>> folders_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
  std::unordered_set<std::string> reported_;
};

// A template: a tree of objects with components, kept outside every running scene, that
// Instantiate() copies into a scene.
class Scene;
class GameObject;
class Prefab : public Asset {
 public:
  explicit Prefab(std::string name);
  ~Prefab() override;
  Scene& store() { return *store_; }
  GameObject* root() const { return root_; }
  // Creates the root object of the template (once) and returns it for building.
  GameObject* CreateRoot();

 private:
  std::unique_ptr<Scene> store_;
  GameObject* root_ = nullptr;
  std::string name_;
};

// A record of text (a JSON table, a localisation file).
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}
  std::string text;
};

}  // namespace eng
