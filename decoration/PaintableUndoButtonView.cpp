#include "decoration/PaintableUndoButtonView.h"

#include "engine/ui/Button.h"

void PaintableUndoButtonView::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) _button->onClick.Add(this, [] { UndoRequested.Invoke(); });
}

