#pragma once
// The blur pass's finish button: ends the pass wherever the blur brush is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}

class PaintableBlurFinishButton : public eng::ComponentOf<PaintableBlurFinishButton> {
 public:
  static inline eng::Event<> BluringFinishRequested;
  eng::Ref<eng::Button> _button;

  void Awake() override;
};
