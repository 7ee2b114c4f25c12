#pragma once
// A place on the decoration screen's choice panel for the start button of a decoration procedure
// that lives in its own module (free painting, marble painting). The slot and its button are part
// of the screen from the start, but the slot shows only once the procedure has hung its start-button
// view on it with Attach: a procedure that is not in the game offers no button.
#include "engine/core/Component.h"

class DecorationPathSlot : public eng::ComponentOf<DecorationPathSlot> {
 public:
  // The procedure's own component on the slot's button (for example its start-button view).
  eng::Ref<eng::Component> startButtonView;

  void Attach(eng::Component* view) { startButtonView = view; }
  bool HasProcedure() const { return startButtonView != nullptr; }

};
