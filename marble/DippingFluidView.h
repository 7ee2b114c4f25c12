#pragma once
// The water surface mesh: its first blend shape is the dent the finger makes.
#include "engine/core/Component.h"

namespace eng {
class SkinnedMeshRenderer;
}

class DippingFluidView : public eng::ComponentOf<DippingFluidView> {
 public:
  eng::SkinnedMeshRenderer* _renderer = nullptr;

  void Awake() override;

  void RemapReferences(const eng::ObjectRemap& remap) override { remap(_renderer); }

 private:
  void OnFluidShapeRequested(float s);
};
