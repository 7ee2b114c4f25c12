#include "rewards/TipJarUi.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "framework/LocalizationManager.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "rewards/RewardEvents.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardVideo.h"
#include "services/DNVelaManager.h"

namespace {
const reward_events::Award kJarTip{"coins", "coins", "endOfDayJarClaim"};
}  // namespace

// The flight needs its own copy of the haptics pointer, and falls back to this object when no
// screen was assigned.
void TipJarUi::Awake() {
  if (!vibration) vibration = HapticsManager::Find();
  flight.vibration = vibration;
  if (!flight.screen) flight.screen = gameObject();
}

void TipJarUi::OnEnable() {
  DNVelaManager* vela = DNVelaManager::instance();
  Show(btn_watchAd, vela && vela->CheckAdReady(REWARD_PLACEMENT));
  if (vela) vela->OnShowMSG(MSG_PLACEMENT);
  flight.speed = CoinFlight::kSpeed;
  isRewardClaimed = false;
  Show(coin_panel, true);
  winAmount = kTip;
  if (txt_coins) txt_coins->text = std::to_string(winAmount);
  ShowDayCaption();
  reward_events::Send("rvImpression", kJarTip);
  reward_video::SetInteractable(btn_watchAd, true);
  reward_video::Shake(btn_watchAd, true);
  Show(btn_skip, false);
  StartCoroutine(ShowSkipLater());
}

// Closes the message placement opened in OnEnable and drops coins still in flight, so the next
// opening starts without them.
void TipJarUi::OnDisable() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnHideMSG(MSG_PLACEMENT);
  flight.Clear();
}

// Runs whether or not a video was ready, so the screen always gets a way out after the delay.
eng::Coroutine TipJarUi::ShowSkipLater() {
  co_await eng::WaitForSeconds{kSkipDelay};
  Show(btn_skip, true);
}

// Word order depends on the language: for day 3, Japanese puts the number first, Simplified
// Chinese puts it between the words, and the default gives "day 3 complete" with spaces.
std::string TipJarUi::DayCaption(DeviceLanguage language, int day, const std::string& dayWord,
                                 const std::string& dayWordCjk, const std::string& complete) {
  const std::string n = std::to_string(day);
  switch (language) {
    case DeviceLanguage::Japanese: return n + dayWordCjk + complete;
    case DeviceLanguage::ChineseSimplified: return dayWordCjk + n + complete;
    default: return dayWord + " " + n + " " + complete;
  }
}

// The day is the one just closed: the counter has already moved on to the next day's first
// level, so it is the milestone of the level before it.
void TipJarUi::ShowDayCaption() {
  if (!txt_dayNumber) return;
  LocalizationManager* loc = LocalizationManager::instance();
  auto text = [loc](const char* key) { return loc ? loc->GetLocalizedValue(key) : std::string(key); };
  const int day = ProgressUtils::GetMilestoneFromLevel(Progress::Instance().GlobalLevel() - 1);
  txt_dayNumber->text =
      DayCaption(LocalizationManager::CurrentDeviceLanguage(), day, text("day"), text("dayy"), text("complete"));
}

void TipJarUi::WatchAd() {
  reward_video::Play(*this, REWARD_PLACEMENT, "TipJarUi: no publisher facade, the tip cannot be played for", [this] {
    // One tip per jar: a second report of the same video pays nothing.
    if (isRewardClaimed) return;
    reward_video::SetInteractable(btn_watchAd, false);
    reward_video::Shake(btn_watchAd, false);
    isRewardClaimed = true;
    BounceCoinPanel();
    if (txt_coins) txt_coins->text = std::to_string(winAmount);
    SpawnCoins();
    Progress& p = Progress::Instance();
    p.SetCurrency(p.Currency() + winAmount);
  });
}

// The tip was paid when the video ended; the coins only show it arriving.
eng::Coroutine TipJarUi::CoinSequence() {
  co_await eng::WaitForSeconds{0.5f};
  if (AudioController* audio = AudioController::instance(); audio && aud_coins) audio->PlayAudio(aud_coins);
  // Measured once, ahead of the first pair, for the whole flight.
  flight.MeasureJourney();
  for (int pair = 0; pair < CoinFlight::kPairs; ++pair) {
    flight.SpawnPair();
    co_await eng::WaitForSeconds{CoinFlight::kPairInterval};
  }
  // A flight started without a claimed tip is only a show and leaves the phase open.
  if (!isRewardClaimed) co_return;
  co_await eng::WaitForSeconds{kClaimedLinger};
  if (_rewardPhasesControl) _rewardPhasesControl->_OnPhaseComplete();
}

// The two ray pictures turn in opposite directions by a fixed angle per physics step, so their
// speed follows the fixed step rate.
void TipJarUi::FixedUpdate() {
  flight.Step(time().time);
  if (raysBlue) raysBlue->transform().Rotate({0.0f, 0.0f, kRayTurn});
  if (raysPurple) raysPurple->transform().Rotate({0.0f, 0.0f, -kRayTurn});
}

