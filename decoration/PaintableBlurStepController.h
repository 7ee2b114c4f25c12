#pragma once
// Shows the blur step (the brush on its track) with its hint hand while the blur pass runs; the
// hint goes at the first touch.
#include "engine/core/Component.h"

class PaintableBlurStepController : public eng::ComponentOf<PaintableBlurStepController> {
 public:
  eng::Ref<eng::GameObject> blurStep;
  eng::Ref<eng::GameObject> handTutorial;

  void Awake() override;
};
