#pragma once
// A full-screen overlay that fades out from opaque each time it is shown, then hides itself.
// A screen that sets itself up over a few frames holds it opaque until it is ready.
#include "engine/core/Component.h"

class FadeOverlay : public eng::ComponentOf<FadeOverlay> {
 public:
  float duration = 0.6f;
  void OnEnable() override;
  void Update() override;
  // Keeps the overlay opaque for this long from now before it starts to fade (this showing only).
  void HoldOpaque(float seconds);

 private:
  float elapsed_ = 0.0f;
  float hold_ = 0.0f;
};
