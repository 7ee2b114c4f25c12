#pragma once
// Shows the blur step (the brush on its track) with its hint hand while the blur pass runs; the
// hint goes at the first touch.
#include "engine/core/Component.h"

class PaintableBlurStepController : public eng::ComponentOf<PaintableBlurStepController> {
 public:
  eng::GameObject* blurStep = nullptr;
  eng::GameObject* handTutorial = nullptr;

  void Awake() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};
