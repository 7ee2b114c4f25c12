#include "decoration/PaintableColorChangeButtonView.h"

#include "decoration/PaintableController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void PaintableColorChangeButtonView::Awake() {
  if (!_button) _button = GetComponent<eng::Button>();
  if (_button) {
    _button->onClick.Add(this, [this] {
      if (_assosiatedColor) ColorSelected.Invoke(_assosiatedColor);
    });
  }
  PaintableController::RequestColorChange.Add(this, &PaintableColorChangeButtonView::OnColorChange);
}

void PaintableColorChangeButtonView::OnColorChange(const PaintableColorConfig* loaded) {
  const bool mine = loaded && loaded == _assosiatedColor;
  if (selectedMark && selectedMark->activeSelf() != mine) selectedMark->SetActive(mine);
}

void PaintableColorChangeButtonView::InitializeButton(const PaintableColorConfig* color) {
  _assosiatedColor = color;
  OnColorChange(nullptr);
  if (bottleImage && color) {
    bottleImage->sprite = color->sprite;
    // Without a picture the button still shows its colour.
    if (!color->sprite) bottleImage->color = color->color;
  }
}

