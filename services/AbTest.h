#pragma once
// The game's variant switches, decided once per process when the component is created.
#include "engine/core/Component.h"

class AbTest : public eng::ComponentOf<AbTest> {
 public:
  static AbTest* inst();

  bool freepainting = false;          // free painting offered (set on creation)
  bool spinWheel = false;             // the prize wheel runs (remote "spin_wheel" == 1, off by default)
  bool layerNail = false;             // layered-nail levels are scheduled (remote "layered_nails" == 1)
  bool glow_normal_progress = false;  // scene data
  bool glow_tab = true;

  void Awake() override;
  void OnDestroy() override;

 private:
};
