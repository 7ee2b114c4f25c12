#pragma once
// The button that ends pouring: invisible until the first drop, usable and fading in once
// enough drops have been poured. Its caption fades with it, so no word floats over the water.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class PouringFinishedDelayedButton : public eng::ComponentOf<PouringFinishedDelayedButton> {
 public:
  static constexpr float _fadeSpeed = 3.0f;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::Image> _image;
  eng::Ref<eng::Text> _label;
  bool _enabled = false;

  void Awake() override;
  void Update() override;
  void OnDroppedDropletsAmountChanged(int current, int target);

 private:
  void SetAlpha(eng::Color imageColor);
};
