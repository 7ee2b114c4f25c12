#pragma once
// The frame work of the render components that must run every frame after LateUpdate: camera
// brains follow their virtual cameras, then particle systems step. It adds itself to the World
// the first time a brain or a particle system is enabled.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class CameraBrain;
class ParticleSystem;
class Runtime;

class RenderUpdateSystem : public FrameSystem {
 public:
  explicit RenderUpdateSystem(Time& time) : time_(time) {}

  static RenderUpdateSystem& Install(Runtime& runtime);
  static void Register(Runtime& runtime, CameraBrain* brain);
  static void Register(Runtime& runtime, ParticleSystem* particles);

  void Add(CameraBrain* brain);
  void Add(ParticleSystem* particles);
  void PostLateUpdate() override;

 private:
  template <class T>
  static void AddUnique(std::vector<Handle<T>>& list, T* item);

  Time& time_;
  std::vector<Handle<CameraBrain>> brains_;
  std::vector<Handle<ParticleSystem>> particles_;
};

}  // namespace eng
