#include "engine/render/RenderUpdateSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

RenderUpdateSystem& RenderUpdateSystem::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<RenderUpdateSystem>()) return *existing;
  auto system = std::make_shared<RenderUpdateSystem>(world.time());
  world.AddSystem(system);
  return *system;
}

namespace {
// The World walks a copy of its systems, so installing from inside a frame is safe.
template <class T>
void RegisterWith(Runtime& runtime, T* item) {
  RenderUpdateSystem::Install(runtime).Add(item);
}
}  // namespace

void RenderUpdateSystem::Register(Runtime& runtime, CameraBrain* brain) { RegisterWith(runtime, brain); }
void RenderUpdateSystem::Register(Runtime& runtime, ParticleSystem* particles) { RegisterWith(runtime, particles); }

template <class T>
void RenderUpdateSystem::AddUnique(std::vector<Handle<T>>& list, T* item) {
  for (auto& h : list) {
    if (h.get() == item) return;
  }
  list.emplace_back(item);
}

void RenderUpdateSystem::Add(CameraBrain* brain) { AddUnique(brains_, brain); }
void RenderUpdateSystem::Add(ParticleSystem* particles) { AddUnique(particles_, particles); }

void RenderUpdateSystem::PostLateUpdate() {
  const float dt = time_.deltaTime;
  std::erase_if(brains_, [](const Handle<CameraBrain>& h) { return !h; });
  std::erase_if(particles_, [](const Handle<ParticleSystem>& h) { return !h; });
  // Copies: a tick may enable more components.
  auto brains = brains_;
  for (auto& h : brains) {
    if (CameraBrain* b = h.get(); b && b->isActiveAndEnabled()) b->Tick(dt);
  }
  auto particles = particles_;
  for (auto& h : particles) {
    if (ParticleSystem* p = h.get(); p && p->isActiveAndEnabled()) p->Simulate(dt);
  }
}

}  // namespace eng
