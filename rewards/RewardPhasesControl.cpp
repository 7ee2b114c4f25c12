#include "rewards/RewardPhasesControl.h"

#include "engine/core/Log.h"

void RewardPhasesControl::OnEnter() {
  eng::Debug::Log("ZP_DEBUG:: Rewards: no reward screens yet, the rewards end at once");
  // Not from inside OnEnter: the level's bookkeeping runs right after the switch to the rewards
  // and must be done before the rewards end.
  Invoke("OnRewardsComplete", 0.0f, [this] { OnRewardsComplete.Invoke(); });
}
