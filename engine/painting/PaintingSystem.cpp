/*
 * Keeps one registry of paintables per World, created on first request. Components enter it
 * through Install and Add when they are enabled, and painters read the usable meshes back through
 * LiveMeshes. Dabs collect in the canvases during the frame, and PostLateUpdate then flushes each
 * registered texture once and counts the flushes that answered true.
 */
#include "engine/painting/PaintingSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"

namespace eng {

PaintingSystem& PaintingSystem::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<PaintingSystem>()) return *existing;
  auto system = std::make_shared<PaintingSystem>();
  world.AddSystem(system);
  return *system;
}

namespace {
template <class T>
void AddUnique(std::vector<Handle<T>>& list, T* item) {
  // Dropping dead handles first keeps the list from growing as objects come and go. The search
  // below makes repeated adds harmless, which matters because a texture registers both when
  // enabled and when activated.
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
  for (auto& h : list) {
    if (h.get() == item) return;
  }
  list.emplace_back(item);
}
}  // namespace

void PaintingSystem::Add(PaintableMesh* mesh) { AddUnique(meshes_, mesh); }
void PaintingSystem::Add(PaintableTexture* texture) { AddUnique(textures_, texture); }

std::vector<PaintableMesh*> PaintingSystem::LiveMeshes() {
  std::vector<PaintableMesh*> out;
  for (auto& h : meshes_) {
    if (PaintableMesh* m = h.get(); m && m->isActiveAndEnabled() && !m->isDestroying()) out.push_back(m);
  }
  return out;
}

void PaintingSystem::PostLateUpdate() {
  std::erase_if(textures_, [](const Handle<PaintableTexture>& h) { return !h; });
  int flushed = 0;
  // Disabled paintables flush too: paint laid before they were hidden must still show.
  for (auto& h : textures_) {
    if (PaintableTexture* t = h.get(); t && t->canvas().Flush()) ++flushed;
  }
  lastFlushCount_ = flushed;
}

}  // namespace eng
