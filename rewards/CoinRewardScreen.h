#pragma once
// What the score screen and the tip jar share: the coins of the screen fly from its coin panel
// into the coin counter, its rewarded video button pays, and its skip ends the reward phase.
// What the coins pay and when the screen closes is each screen's own CoinSequence.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "rewards/CoinFlight.h"

namespace eng {
class AudioClip;
class Text;
}  // namespace eng
class HapticsManager;
class RewardPhasesControl;

class CoinRewardScreen : public eng::Component {
 public:
  // The publisher's message shown while a reward screen is up.
  static constexpr const char* MSG_PLACEMENT = "load_msg";
  // The skip comes this long after the screen opens.
  static constexpr float kSkipDelay = 2.0f;

  eng::Ref<RewardPhasesControl> _rewardPhasesControl;
  bool isRewardClaimed = false;  // a watched video's coins are on their way
  int winAmount = 0;
  eng::Ref<eng::Text> txt_coins;
  eng::Ref<eng::GameObject> coin_panel;   // animator state "coin_bounce"
  eng::Ref<eng::GameObject> btn_watchAd;  // animator bool "stopShake"
  eng::Ref<eng::GameObject> btn_skip;
  CoinFlight flight;
  eng::Ref<HapticsManager> vibration;
  std::shared_ptr<eng::AudioClip> aud_coins;


  // Button actions.
  void Skip();
  void SpawnCoins();

 protected:
  // The coin panel bounces as coins are paid.
  void BounceCoinPanel();
  virtual eng::Coroutine CoinSequence() = 0;
};
