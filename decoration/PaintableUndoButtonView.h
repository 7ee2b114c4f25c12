#pragma once
// The small button beside the finish button that takes back the last stroke while painting.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}

class PaintableUndoButtonView : public eng::ComponentOf<PaintableUndoButtonView> {
 public:
  static inline eng::Event<> UndoRequested;
  eng::Ref<eng::Button> _button;

  void Awake() override;
};
