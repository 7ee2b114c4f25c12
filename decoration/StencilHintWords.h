#pragma once
// The words that go with the stencil's hint finger, shown and hidden with it: how to stroke the
// brush while the brush waits for its stroke, how to peel once a patterned stencil waits to come
// off.
#include "engine/core/Component.h"

class StencilBrushPainter;

class StencilHintWords : public eng::ComponentOf<StencilHintWords> {
 public:
  eng::Ref<eng::GameObject> strokeWords;
  eng::Ref<eng::GameObject> peelWords;
  eng::Ref<StencilBrushPainter> painter;

  void OnEnable() override;
  void OnDisable() override;
};
