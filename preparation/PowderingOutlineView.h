#pragma once
// The pulsing guide round the nail that shows where the acrylic has to reach.
#include "engine/core/Component.h"

namespace eng {
class MeshRenderer;
}

class PowderingOutlineView : public eng::ComponentOf<PowderingOutlineView> {
 public:
  static constexpr float _animationSpeed = 2.0f;

  void Awake() override;
  void Update() override;
  float animationTimer() const { return _animationTimer; }

 private:
  eng::Ref<eng::MeshRenderer> _meshRenderer;
  float _animationTimer = 0.0f;
};
