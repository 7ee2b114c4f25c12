#include "decoration/PaintableBlurFinishButton.h"

#include "engine/ui/Button.h"

void PaintableBlurFinishButton::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) _button->onClick.Add(this, [] { BluringFinishRequested.Invoke(); });
}

