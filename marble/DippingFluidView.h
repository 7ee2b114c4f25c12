#pragma once
// The water surface mesh: its first blend shape is the dent the finger makes.
#include "engine/core/Component.h"

namespace eng {
class SkinnedMeshRenderer;
}

class DippingFluidView : public eng::ComponentOf<DippingFluidView> {
 public:
  eng::Ref<eng::SkinnedMeshRenderer> _renderer;

  void Awake() override;

 private:
  void OnFluidShapeRequested(float s);
};
