/*
 * Resolves a path by trying ready-made assets first, then the cache of loader-built ones, then an
 * exact loader, and last the folder loaders. Whatever a loader or folder builds goes into the
 * cache, so later loads share one object until UnloadUnused finds that nobody else holds it.
 */
#include "engine/core/Assets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

void Assets::Register(std::string path, std::shared_ptr<Asset> asset) { fixed_[std::move(path)] = std::move(asset); }

void Assets::RegisterLoader(std::string path, Loader loader) {
  // Dropping the cached asset makes the next load run the new loader; current holders keep the old
  // object alive. This must come before the path is moved from.
  cache_.erase(path);
  loaders_[std::move(path)] = std::move(loader);
}

void Assets::RegisterFolder(std::string prefix, FolderLoader loader) {
  folders_.emplace_back(std::move(prefix), std::move(loader));
}

std::shared_ptr<Asset> Assets::LoadAny(std::string_view path) {
  std::string key(path);
  if (auto it = fixed_.find(key); it != fixed_.end()) return it->second;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::shared_ptr<Asset> made;
  if (auto it = loaders_.find(key); it != loaders_.end()) {
    made = it->second();
  } else {
    // The longest matching folder answers.
    const std::pair<std::string, FolderLoader>* best = nullptr;
    for (auto& f : folders_) {
      // The strict size test means a path equal to the prefix does not match, so a folder loader
      // never gets an empty name. With folders "Prefab/" and "Prefab/PowderTins/", the path
      // "Prefab/PowderTins/Peach" goes to the second one with the name "Peach".
      if (key.size() > f.first.size() && key.compare(0, f.first.size(), f.first) == 0 &&
          (!best || f.first.size() > best->first.size())) {
        best = &f;
      }
    }
    if (best) made = best->second(std::string_view(key).substr(best->first.size()));
  }
  // A null result is not cached, so the next load of this path asks its loader again.
  if (!made) {
    ReportMissing(path);
    return nullptr;
  }
  cache_[key] = made;
  return made;
}

bool Assets::Exists(std::string_view path) {
  std::string key(path);
  if (fixed_.count(key) || cache_.count(key) || loaders_.count(key)) return true;
  for (auto& f : folders_) {
    // A folder can only be asked by running its loader, so this builds the asset and drops it
    // without caching it.
    if (key.size() > f.first.size() && key.compare(0, f.first.size(), f.first) == 0 &&
        f.second(std::string_view(key).substr(f.first.size()))) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> Assets::List(std::string_view prefix) const {
  std::vector<std::string> out;
  auto take = [&](const std::string& p) {
    if (p.compare(0, prefix.size(), prefix) == 0) out.push_back(p);
  };
  for (auto& [p, a] : fixed_) take(p);
  for (auto& [p, l] : loaders_) take(p);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

int Assets::UnloadUnused() {
  int released = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of one means the cache is the only owner. An asset held by another cached asset may
    // therefore need a second pass, after its holder has gone.
    if (it->second.use_count() == 1) {
      it = cache_.erase(it);
      ++released;
    } else {
      ++it;
    }
  }
  return released;
}

void Assets::ReportMissing(std::string_view path) {
  if (reported_.insert("missing:" + std::string(path)).second) {
    Debug::LogWarning("Asset not found: \"" + std::string(path) + "\"");
  }
}

void Assets::ReportWrongType(std::string_view path) {
  if (reported_.insert("type:" + std::string(path)).second) {
    Debug::LogWarning("Asset \"" + std::string(path) + "\" is not of the requested kind");
  }
}

// The scene copies the name before name_ takes it by move; this relies on store_ being declared
// before name_.
Prefab::Prefab(std::string name) : store_(std::make_unique<Scene>(name, nullptr)), name_(std::move(name)) {}
Prefab::~Prefab() = default;

GameObject* Prefab::CreateRoot() {
  if (!root_) root_ = store_->CreateObject(name_);
  return root_;
}

}  // namespace eng
