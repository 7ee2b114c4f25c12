#pragma once
// The paint pass's finish button: the player is happy with the colours, the blur pass follows.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}

class PaintableFinishButtonView : public eng::ComponentOf<PaintableFinishButtonView> {
 public:
  static inline eng::Event<> PaintingFinishRequested;
  eng::Ref<eng::Button> _button;

  void Awake() override;
};
