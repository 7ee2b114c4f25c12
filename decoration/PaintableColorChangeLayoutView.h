#pragma once
// The row of colour buttons: a copy of the button template per colour of the pass. The buttons of
// an earlier pass go before the first button of a new one, so no colour shows twice.
#include "decoration/PaintableColorConfig.h"
#include "engine/core/Component.h"

class PaintableColorChangeLayoutView : public eng::ComponentOf<PaintableColorChangeLayoutView> {
 public:
  eng::Ref<eng::Transform> _transform;

  void Awake() override;

 private:
  void OnSpawnRequested(eng::GameObject* prefab, const PaintableColorConfig* color);
  void OnPaintingStart() { newPass_ = true; }

  bool newPass_ = true;
};
