#pragma once
// The tip jar screen: the day-complete caption, a jar of 300 coins between two turning rays, a
// rewarded-video button that pays the tip (the coins fly into the counter, then the screen
// closes) and a skip button that comes after two seconds and pays nothing.
#include <string>

#include "engine/core/Coroutine.h"
#include "rewards/CoinRewardScreen.h"

namespace eng {
class Text;
}  // namespace eng
enum class DeviceLanguage;

class TipJarUi : public eng::ComponentOf<TipJarUi, CoinRewardScreen> {
 public:
  static constexpr const char* REWARD_PLACEMENT = "gift_mfzs";
  static constexpr int kTip = 300;
  static constexpr float kClaimedLinger = 1.0f;
  // Degrees per physics step the rays turn (opposite ways).
  static constexpr float kRayTurn = 1.0f;

  eng::Ref<eng::Text> txt_dayNumber;
  eng::Ref<eng::GameObject> raysBlue;
  eng::Ref<eng::GameObject> raysPurple;

  TipJarUi() { winAmount = kTip; }

  // "Day 3 complete" in the player's language (Japanese and Chinese put the number elsewhere).
  static std::string DayCaption(DeviceLanguage language, int day, const std::string& dayWord,
                                const std::string& dayWordCjk, const std::string& complete);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void WatchAd();

 private:
  eng::Coroutine ShowSkipLater();
  eng::Coroutine CoinSequence() override;
  void ShowDayCaption();
};
