#pragma once
// The paint inside the pouring tool: takes the chosen colour half a second after the choice,
// while the tool's change animation plays.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace eng {
class Renderer;
}

class PouringToolLiquidView : public eng::ComponentOf<PouringToolLiquidView> {
 public:
  static constexpr float _changeColorTime = 0.5f;
  eng::Ref<eng::Renderer> _renderer;
  eng::Color _targetColor{1.0f};
  float _changeColorTimer = -1.0f;

  void Awake() override;
  void Update() override;

 private:
  void OnColorChanged(eng::Color c);
};
