#pragma once
// The polish bottle on the table: takes the chosen colour's look half a second after the pick, when
// the step's colour-change animation has swapped it out of sight.
#include "decoration/PaintableColorConfig.h"
#include "engine/core/Component.h"

namespace eng {
class Renderer;
}

class PaintableBottleView : public eng::ComponentOf<PaintableBottleView> {
 public:
  eng::Ref<eng::Renderer> _renderer;
  static constexpr float kSwapDelay = 0.5f;

  void Awake() override;
  void Update() override;

 private:
  void OnColorChange(const PaintableColorConfig* color);

  const PaintableColorConfig* _currentColor = nullptr;
  float _delayTimer = 0.0f;
};
