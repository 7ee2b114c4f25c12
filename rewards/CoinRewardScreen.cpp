#include "rewards/CoinRewardScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardScreenNames.h"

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

void CoinRewardScreen::BounceCoinPanel() {
  if (auto* animator = coin_panel ? coin_panel->GetComponent<eng::Animator>() : nullptr) {
    animator->Play(reward_animation::kCoinBounce);
  }
}

void CoinRewardScreen::SpawnCoins() {
  flight.Begin(time().time);
  StartCoroutine(CoinSequence());
}
