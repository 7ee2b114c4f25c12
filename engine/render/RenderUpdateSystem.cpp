#include "engine/render/RenderUpdateSystem.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

// The World walks a copy of its systems, so installing from inside a frame is safe.
RenderUpdateSystem& RenderUpdateSystem::Install(Runtime& runtime) {
  World& world = runtime.world();
  if (auto* existing = world.FindSystem<RenderUpdateSystem>()) return *existing;
  auto system = std::make_shared<RenderUpdateSystem>(runtime);
  world.AddSystem(system);
  return *system;
}

void RenderUpdateSystem::PostLateUpdate() {
  const float dt = runtime_.time().deltaTime;
  RenderRegistry& registry = RenderRegistry::Of(runtime_);
  // Copies: a tick may enable or disable components, which changes the lists.
  const std::vector<CameraBrain*> brains = registry.cameraBrains.items();
  for (CameraBrain* b : brains) {
    if (b->isLive()) b->Tick(dt);
  }
  const std::vector<ParticleSystem*> particles = registry.particleSystems.items();
  for (ParticleSystem* p : particles) {
    if (p->isLive()) p->Simulate(dt);
  }
}

}  // namespace eng
