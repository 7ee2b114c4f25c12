#include "rewards/CoinRewardScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardScreenNames.h"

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
