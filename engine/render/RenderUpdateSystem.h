#pragma once
// The frame work of the render components that must run every frame after LateUpdate: camera
// brains follow their virtual cameras, then particle systems step. It walks the runtime's
// RenderRegistry (so only enabled ones run, in the order they were enabled) and adds itself to
// the World the first time a brain or a particle system is enabled.
#include "engine/core/World.h"

namespace eng {

class Runtime;

class RenderUpdateSystem : public FrameSystem {
 public:
  explicit RenderUpdateSystem(Runtime& runtime) : runtime_(runtime) {}

  static RenderUpdateSystem& Install(Runtime& runtime);
  void PostLateUpdate() override;

 private:
  Runtime& runtime_;
};

}  // namespace eng
