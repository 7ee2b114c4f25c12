#include "rewards/CoinRewardScreen.h"

#include "engine/core/Runtime.h"
#include "rewards/RewardPhasesControl.h"

void CoinRewardScreen::Skip() {
  if (_rewardPhasesControl) _rewardPhasesControl->_OnPhaseComplete();
}

void CoinRewardScreen::SpawnCoins() {
  flight.Begin(time().time);
  StartCoroutine(CoinSequence());
}
