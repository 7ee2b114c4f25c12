#pragma once
// Development and testing cheat (--cheat-phases): every play phase's step reports itself
// complete at its phase state's first poll, so whole levels run before the procedures exist.
// One per run, off unless the command line turns it on.
#include "engine/core/Runtime.h"

struct PhaseCheat {
  bool enabled = false;

  static bool On() {
    eng::Runtime* rt = eng::Runtime::TryCurrent();
    return rt && rt->Singleton<PhaseCheat>().enabled;
  }
  static void Set(bool on) { eng::Runtime::Current().Singleton<PhaseCheat>().enabled = on; }
};
