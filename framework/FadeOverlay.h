#pragma once
// A full-screen overlay that fades out from opaque each time it is shown, then hides itself.
#include "engine/core/Component.h"

class FadeOverlay : public eng::ComponentOf<FadeOverlay> {
 public:
  float duration = 0.6f;
  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};
