#include "rewards/RewardPhasesControl.h"

#include "engine/core/Log.h"
#include "services/ScreenShotHandler.h"

void RewardPhasesControl::OnEnter() {
  // Snapshot hook: the finished nail is photographed as the rewards begin, until the
  // celebration raises its own event when the five-finger hand is in view.
  if (ScreenShotHandler* snap = ScreenShotHandler::instance()) snap->TakeScreenShot();
  eng::Debug::Log("ZP_DEBUG:: Rewards: no reward screens yet, the rewards end at once");
  // Not from inside OnEnter: the level's bookkeeping runs right after the switch to the rewards
  // and must be done before the rewards end.
  Invoke("OnRewardsComplete", 0.0f, [this] { OnRewardsComplete.Invoke(); });
}
