#include "decoration/PaintableEventButtonView.h"

#include "engine/ui/Button.h"

void PaintableEventButtonView::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) _button->onClick.Add(this, [raised = raised_] { raised->Invoke(); });
}

