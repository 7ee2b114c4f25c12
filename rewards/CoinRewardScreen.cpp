#include "rewards/CoinRewardScreen.h"

#include "engine/core/Runtime.h"
#include "rewards/RewardPhasesControl.h"

void CoinRewardScreen::RemapReferences(const eng::ObjectRemap& remap) {
  remap(_rewardPhasesControl);
  remap(txt_coins);
  remap(coin_panel);
  remap(btn_watchAd);
  remap(btn_skip);
  remap(flight.pf_coin);
  remap(flight.coinsSpawnPos);
  remap(flight.coinTargetPosition);
  remap(flight.screen);
  remap(vibration);
}

void CoinRewardScreen::Skip() {
  if (_rewardPhasesControl) _rewardPhasesControl->_OnPhaseComplete();
}

void CoinRewardScreen::SpawnCoins() {
  flight.Begin(time().time);
  StartCoroutine(CoinSequence());
}
