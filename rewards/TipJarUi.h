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

  RewardPhasesControl* _rewardPhasesControl = nullptr;
  bool isRewardClaimed = false;
  int winAmount = kTip;
  eng::Text* txt_coins = nullptr;
  eng::GameObject* coin_panel = nullptr;  // animator state "coin_bounce"
  eng::Text* txt_dayNumber = nullptr;
  eng::GameObject* btn_watchAd = nullptr;  // animator bool "stopShake"
  eng::GameObject* btn_skip = nullptr;
  CoinFlight flight;
  eng::GameObject* raysBlue = nullptr;
  eng::GameObject* raysPurple = nullptr;
  HapticsManager* vibration = nullptr;
  std::shared_ptr<eng::AudioClip> aud_coins;

  // "Day 3 complete" in the player's language (Japanese and Chinese put the number elsewhere).
  static std::string DayCaption(DeviceLanguage language, int day, const std::string& dayWord,
                                const std::string& dayWordCjk, const std::string& complete);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  void WatchAd();
  void Skip();
  void SpawnCoins();

 private:
  eng::Coroutine ShowSkipLater();
  eng::Coroutine CoinSequence();
  void ShowDayCaption();
  void SetInteractable(eng::GameObject* button, bool on);
};
