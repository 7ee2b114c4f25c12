#pragma once
// Shows and hides the painting step on the table (brush and bottle) and plays its animations:
// "ColorChange" when a new colour is picked, "Show"/"Hide" around each stripe of a layered nail.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

class PaintableStepController : public eng::ComponentOf<PaintableStepController> {
 public:
  eng::Ref<eng::GameObject> paintStep;  // its first child waits for a colour on layered nails
  eng::Ref<eng::Animator> _animator;    // on paintStep

  void Awake() override;

 private:
  void OnPaintingStart();
  void OnPaintingFinish();
  void OnColorChange();
  void OnShowPaint();
  void OnHidePaint();
  void ShowFirstChild(bool shown);
};
