#pragma once
// The button that ends pouring: invisible until the first drop, usable and fading in once
// enough drops have been poured.
#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class PouringFinishedDelayedButton : public eng::ComponentOf<PouringFinishedDelayedButton> {
 public:
  static constexpr float _fadeSpeed = 3.0f;
  eng::Button* _button = nullptr;
  eng::Image* _image = nullptr;
  bool _enabled = false;

  void Awake() override;
  void Update() override;
  void OnDroppedDropletsAmountChanged(int current, int target);
};
