/*
 * Keeps shaders by name in one process-wide list, filled with the built-in ones on first use.
 * Register checks and logs, then Put appends a new entry or overwrites the one of that name in
 * place; lookups walk the list in order.
 */
#include "engine/render/ShaderLibrary.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"

namespace eng {

namespace {

// Entries never move, so pointers handed out by Find stay good when more are registered.
struct Registry {
  std::vector<std::unique_ptr<ShaderInfo>> shaders;
  std::uint64_t revisions = 0;

  ShaderInfo* Lookup(std::string_view name) {
    for (auto& s : shaders) {
      if (s->name == name) return s.get();
    }
    return nullptr;
  }
  void Put(ShaderInfo info) {
    ShaderInfo* existing = Lookup(info.name);
    const bool sameSources = existing && existing->vertexSource == info.vertexSource &&
                             existing->fragmentSource == info.fragmentSource;
    // Changes only when a source text does, so registering again with other fields altered keeps
    // the old number.
    info.revision = sameSources ? existing->revision : ++revisions;
    if (existing) {
      // Saved before the assignment overwrites it; assigning into the existing object lets
      // pointers from Find see the new contents.
      info.order = existing->order;
      *existing = std::move(info);
      return;
    }
    info.order = static_cast<int>(shaders.size());
    shaders.push_back(std::make_unique<ShaderInfo>(std::move(info)));
  }
};

Registry& TheRegistry() {
  static Registry registry = [] {
    Registry r;
    for (ShaderInfo& s : BuiltinShaders::All()) r.Put(std::move(s));
    return r;
  }();
  return registry;
}

}  // namespace

bool ShaderLibrary::Register(ShaderInfo info) {
  // An empty vertex source is accepted.
  if (info.name.empty() || info.fragmentSource.empty()) {
    Debug::LogError("Shader \"" + info.name + "\" has no name or no fragment source; not registered");
    return false;
  }
  Registry& registry = TheRegistry();
  // Compared before Put, which replaces the old sources.
  if (const ShaderInfo* existing = registry.Lookup(info.name);
      existing && (existing->vertexSource != info.vertexSource || existing->fragmentSource != info.fragmentSource)) {
    Debug::Log("Shader \"" + info.name + "\" registered again with new sources");
  }
  registry.Put(std::move(info));
  return true;
}

const ShaderInfo* ShaderLibrary::Find(std::string_view name) { return TheRegistry().Lookup(name); }

// The first built-in shader, since those are put in before any registered one; needs at least one
// built-in.
const ShaderInfo& ShaderLibrary::Default() { return *TheRegistry().shaders.front(); }

std::vector<std::string> ShaderLibrary::Names() {
  std::vector<std::string> out;
  for (auto& s : TheRegistry().shaders) out.push_back(s->name);
  return out;
}

}  // namespace eng
