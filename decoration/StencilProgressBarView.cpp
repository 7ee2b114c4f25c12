#include "decoration/StencilProgressBarView.h"

#include "decoration/StencilBrushPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

void StencilProgressBarView::Awake() {
  _image = GetComponent<eng::Image>();
  StencilBrushPainter::ProgressNormalizedChanged.Add(this, &StencilProgressBarView::OnProgressNormalizedChanged);
}

void StencilProgressBarView::OnProgressNormalizedChanged(float value) {
  if (_image) _image->fillAmount = value;
}

