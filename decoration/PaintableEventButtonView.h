#pragma once
// A painting panel's button that raises one of the painting's events on every click: the paint
// pass is finished, the blur pass is finished, the last stroke is taken back. The button is the
// view's own unless the builder sets one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}

class PaintableEventButtonView : public eng::Component {
 public:
  eng::Ref<eng::Button> _button;

  void Awake() override;

 protected:
  explicit PaintableEventButtonView(eng::Event<>& raised) : raised_(&raised) {}

 private:
  eng::Event<>* raised_;
};
