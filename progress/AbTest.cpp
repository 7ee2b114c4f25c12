#include "progress/AbTest.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"
#include "services/RemoteConfigHelper.h"

AbTest* AbTest::inst() {
  eng::Runtime* rt = eng::Runtime::TryCurrent();
  return rt ? rt->Instance<AbTest>() : nullptr;
}

void AbTest::Awake() {
  auto& slot = runtime().Instance<AbTest>();
  if (slot && slot != this) {
    duplicate_ = true;
    eng::Destroy(this);
    return;
  }
  slot = this;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
  eng::Debug::Log("ZP_DEBUG:: AbTest: Start");
  freepainting = true;
  spinWheel = false;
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
  auto& slot = runtime().Instance<AbTest>();
  if (duplicate_ || slot != this) return;
  slot = nullptr;
  eng::Debug::Log("ZP_DEBUG:: AbTest: OnDestroy");
}
