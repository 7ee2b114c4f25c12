#include "services/AbTest.h"

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "services/RemoteConfigHelper.h"

AbTest* AbTest::inst() { return eng::OneInstance<AbTest>::Get(); }

void AbTest::Awake() {
  // The first one stays; a second one removes only itself.
  if (!eng::OneInstance<AbTest>::Claim(this, eng::InstanceRule::KeepFirst)) return;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
  eng::Debug::Log("ZP_DEBUG:: AbTest: Start");
  freepainting = true;
  // Off unless the remote configuration (locally: --spin-wheel on) switches the wheel on.
  spinWheel = RemoteConfigHelper::GetInt("spin_wheel", 0) == 1;
  if (spinWheel) eng::Debug::Log("ZP_DEBUG:: AbTest: spinWheel is on");
  if (RemoteConfigHelper::GetInt("layered_nails", 0) == 1) {
    eng::Debug::Log("ZP_DEBUG:: AbTest: layerNail is on");
    layerNail = true;
  }
  // A layered-nail level left pending by an earlier run cannot be played with the flag off.
  Progress& progress = Progress::Instance();
  if (!layerNail && progress.IS_LayeredNails_LEVEL()) {
    progress.SetIS_LayeredNails_LEVEL(false);
    progress.SetIS_VIP_LEVEL(false);
    progress.SetIS_VIP_SPAWNED(false);
    progress.SetIS_VIP_PROGRESS(false);
  }
}

void AbTest::OnDestroy() {
  if (!eng::OneInstance<AbTest>::Release(this)) return;
  eng::Debug::Log("ZP_DEBUG:: AbTest: OnDestroy");
}
