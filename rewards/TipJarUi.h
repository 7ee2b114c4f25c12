#pragma once
// The tip jar screen: the day-complete caption, a jar of 300 coins between two turning rays, a
// rewarded-video button that pays the tip (the coins fly into the counter, then the screen
// closes) and a skip button that comes after two seconds and pays nothing.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "rewards/CoinFlight.h"

namespace eng {
class AudioClip;
class Text;
}  // namespace eng
class HapticsManager;
class RewardPhasesControl;
enum class DeviceLanguage;

class TipJarUi : public eng::ComponentOf<TipJarUi> {
 public:
  static constexpr const char* REWARD_PLACEMENT = "gift_mfzs";
  static constexpr const char* MSG_PLACEMENT = "load_msg";
  static constexpr int kTip = 300;
  static constexpr float kSkipDelay = 2.0f;
  static constexpr float kClaimedLinger = 1.0f;
  // Degrees per physics step the rays turn (opposite ways).
  static constexpr float kRayTurn = 1.0f;

  eng::Ref<RewardPhasesControl> _rewardPhasesControl;
  bool isRewardClaimed = false;
  int winAmount = kTip;
  eng::Ref<eng::Text> txt_coins;
  eng::Ref<eng::GameObject> coin_panel;  // animator state "coin_bounce"
  eng::Ref<eng::Text> txt_dayNumber;
  eng::Ref<eng::GameObject> btn_watchAd;  // animator bool "stopShake"
  eng::Ref<eng::GameObject> btn_skip;
  CoinFlight flight;
  eng::Ref<eng::GameObject> raysBlue;
  eng::Ref<eng::GameObject> raysPurple;
  eng::Ref<HapticsManager> vibration;
  std::shared_ptr<eng::AudioClip> aud_coins;

  // "Day 3 complete" in the player's language (Japanese and Chinese put the number elsewhere).
  static std::string DayCaption(DeviceLanguage language, int day, const std::string& dayWord,
                                const std::string& dayWordCjk, const std::string& complete);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void WatchAd();
  void Skip();
  void SpawnCoins();

 private:
  eng::Coroutine ShowSkipLater();
  eng::Coroutine CoinSequence();
  void ShowDayCaption();
  void SetInteractable(eng::GameObject* button, bool on);
};
