#include "decoration/PaintableFinishButtonView.h"

#include "engine/ui/Button.h"

void PaintableFinishButtonView::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) _button->onClick.Add(this, [] { PaintingFinishRequested.Invoke(); });
}

