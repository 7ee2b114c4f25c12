#include "rewards/SpinWheelUi.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "progress/Progress.h"
#include "rewards/RewardEvents.h"
#include "rewards/RewardPhasesControl.h"
#include "rewards/RewardVideo.h"
#include "services/AbTest.h"
#include "services/DNVelaManager.h"

namespace {
eng::GameObject* Picture(eng::GameObject* slot) {
  if (!slot || slot->transform().childCount() == 0) return nullptr;
  return slot->transform().GetChild(0)->gameObject();
}
const reward_events::Award kSpinAgain{"DoubleSpinWheel", "DoubleSpinWheel", "DoubleSpinWheel"};
// The two ticket slots.
constexpr int kTicketSlotA = 3;
constexpr int kTicketSlotB = 5;
}  // namespace

// Zero marks a ticket slot for ShowReward, and it is also the answer for a slot number outside the
// six.
int SpinWheelUi::CoinsOf(int slot) {
  if (slot == 0 || slot == 2) return kBigCoins;
  if (slot == 1 || slot == 4) return kSmallCoins;
  return 0;
}

// Slot 3 with 2 turns at 60 degrees per slot gives 180 + 720 = 900. Spin draws at least two turns,
// so the target lies beyond a resting angle below 360 and the wheel turns forward.
int SpinWheelUi::TargetAngle(int slot, int turns, int perItem) { return perItem * slot + 360 * turns; }

// fmod keeps the sign of its input, so a negative angle needs a full turn added: -30 becomes 330.
float SpinWheelUi::restingAngle() const {
  const float a = std::fmod(mAngle, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

// The picture's name is the stored ticket kind. Any name but "0", "1" or "2" means no ticket, so
// coin pictures must not carry those names.
int SpinWheelUi::TicketKindOf(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(prize.size())) return -1;
  eng::GameObject* picture = Picture(prize[slot]);
  if (!picture) return -1;
  const std::string& n = picture->name();
  return n == "0" ? 0 : n == "1" ? 1 : n == "2" ? 2 : -1;
}

// Sprite and name change together, because TicketKindOf later pays by the name while the player
// sees the sprite. The kind must be 0 to 2, as it indexes the ticket array unchecked.
void SpinWheelUi::SetTicket(int slot, int kind) {
  eng::GameObject* picture = slot < static_cast<int>(prize.size()) ? Picture(prize[slot]) : nullptr;
  if (!picture) {
    eng::Debug::LogWarning("SpinWheelUi: slot " + std::to_string(slot) + " has no picture for its ticket");
    return;
  }
  if (auto* image = picture->GetComponent<eng::Image>()) image->sprite = ticket[kind];
  picture->SetName(std::to_string(kind));
}

void SpinWheelUi::OnEnable() {
  Show(spinWheel_panle, true);
  Show(rewardPopUp_panle, false);
  Show(rewardCoinPopUp_panle, false);
  Show(rewardTicketPopup_panle, false);
  Show(firstSpin_btn, true);
  reward_video::SetInteractable(firstSpin_btn, true);
  Show(spinAgain_btn, false);
  Show(skip_btn, false);
  Show(countinue_btn, false);
  mSpinning = false;
  mSpunAgain = false;
  AbTest* flags = AbTest::inst();
  if (flags && flags->freepainting) {
    eng::Random& random = runtime().random();
    const int a = random.Range(0, 3);
    SetTicket(kTicketSlotA, a);
    int b = a;
    while (b == a) {
      b = random.Range(0, 3);
      SetTicket(kTicketSlotB, b);
    }
  } else {
    SetTicket(kTicketSlotA, 0);
    SetTicket(kTicketSlotB, 2);
  }
}

void SpinWheelUi::Spin() {
  if (mSpinning) return;
  const int slots = prize.empty() ? kSlots : static_cast<int>(prize.size());
  Show(firstSpin_btn, false);
  Show(spinWheel_panle, true);
  Show(rewardPopUp_panle, false);
  Show(rewardCoinPopUp_panle, false);
  Show(rewardTicketPopup_panle, false);
  anglePerItem = 360 / slots;
  eng::Random& random = runtime().random();
  randomTime = random.RangeInclusive(2, 4);
  eng::Preferences& prefs = runtime().prefs();
  // The very first spin never lands on the last slot.
  if (prefs.GetInt(FIRST_SPIN_KEY, 0) == 0) {
    // With six slots the first spin draws from 0 to 4, later ones from 0 to 5.
    itemNumber = random.RangeInclusive(0, slots - 2);
    prefs.SetInt(FIRST_SPIN_KEY, 1);
  } else {
    itemNumber = random.RangeInclusive(0, slots - 1);
  }
  mSpinning = true;
  // Two seconds per whole turn: 2 turns take 4 seconds, 4 turns take 8.
  StartCoroutine(SpinAnimation(2.0f * randomTime, static_cast<float>(TargetAngle(itemNumber, randomTime, anglePerItem))));
}

// Slot edges are counted on the unwrapped angle: going from 58 to 61 degrees moves the count from
// 0 to 1 and ticks. A frame that crosses several edges still ticks once.
void SpinWheelUi::SetWheelAngle(float degrees) {
  // A tick each time a slot edge passes the pointer.
  if (anglePerItem > 0 && std::floor(degrees / anglePerItem) != std::floor(mAngle / anglePerItem)) {
    if (AudioController* audio = AudioController::instance(); audio && aud_tick) audio->PlayAudio(aud_tick);
  }
  mAngle = degrees;
  if (spinWheel) spinWheel->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

eng::Coroutine SpinWheelUi::SpinAnimation(float duration, float target) {
  float timer = 0.0f;
  const float startAngle = restingAngle();
  // Wrapped before the first step, so that the jump from, say, 900 to 180 is not taken for a
  // passed slot edge.
  mAngle = startAngle;
  const float sweep = target - startAngle;
  const eng::AnimationCurve* curve = nullptr;
  if (!animationCurves.empty()) {
    // This points into animationCurves and is used across frames, so the vector must not change
    // during a spin.
    curve = &animationCurves[runtime().random().Range(0, static_cast<int>(animationCurves.size()))];
  } else {
    eng::Debug::LogWarning("SpinWheelUi: no easing curves; the wheel turns evenly");
  }
  while (timer < duration) {
    const float t = timer / duration;
    SetWheelAngle(startAngle + sweep * (curve ? curve->Evaluate(t) : t));
    co_await eng::NextFrame{};
    timer += time().deltaTime;
  }
  // The loop ends without drawing t = 1, so the wheel is set exactly onto its slot here.
  SetWheelAngle(target);
  co_await eng::WaitForSeconds{kRewardDelay};
  co_await ShowReward();
}

eng::Coroutine SpinWheelUi::ShowReward() {
  // One second spin per visit, and only with a video ready to pay for it.
  DNVelaManager* vela = DNVelaManager::instance();
  const bool offerAgain = !mSpunAgain && vela && vela->CheckAdReady(SPIN_AGAIN_PLACEMENT);
  Show(spinAgain_btn, offerAgain);
  Show(rewardCoinPopUp_panle, false);
  Show(rewardTicketPopup_panle, false);
  if (offerAgain) {
    reward_events::Send("rvImpression", kSpinAgain);
    reward_video::SetInteractable(spinAgain_btn, false);
    if (spinAgain_btn && spinAgain_btn->transform().childCount() > 1) {
      spinAgain_btn->transform().GetChild(1)->gameObject()->SetActive(true);
    }
  }
  winAmount = 0;
  eng::Preferences& prefs = runtime().prefs();
  std::array<int, 3> counts{};
  for (int k = 0; k < 3; ++k) counts[k] = prefs.GetInt(TICKET_KEYS[k], 0);
  Show(spinWheel_panle, false);
  Show(rewardPopUp_panle, true);
  if (const int coins = CoinsOf(itemNumber); coins > 0) {
    winAmount = coins;
    Progress& p = Progress::Instance();
    p.SetCurrency(p.Currency() + winAmount);
    if (txt_coins) txt_coins->text = "+" + std::to_string(winAmount);
    Show(rewardCoinPopUp_panle, true);
  } else {
    eng::GameObject* picture = Picture(prize.at(itemNumber));
    auto* slotImage = picture ? picture->GetComponent<eng::Image>() : nullptr;
    for (eng::Image* image : rewardImage) {
      if (image && slotImage) image->sprite = slotImage->sprite;
    }
    Show(rewardTicketPopup_panle, true);
  }
  if (const int kind = TicketKindOf(itemNumber); kind >= 0) ++counts[kind];
  for (int k = 0; k < 3; ++k) prefs.SetInt(TICKET_KEYS[k], counts[k]);
  mSpinning = false;
  co_await eng::WaitForSeconds{kWayOutDelay};
  Show(countinue_btn, true);
  Show(skip_btn, true);
  reward_video::SetInteractable(spinAgain_btn, true);
}

void SpinWheelUi::OnSpinAgain() {
  if (mSpinning || mSpunAgain) return;
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) {
    eng::Debug::LogWarning("SpinWheelUi: no publisher facade, the second spin cannot be played for");
    return;
  }
  reward_events::Send("rvClicked", kSpinAgain);
  eng::Handle<SpinWheelUi> self(this);
  vela->OnShowAd(SPIN_AGAIN_PLACEMENT, [self] {
    SpinWheelUi* ui = self.get();
    // A second report of the same video spins nothing more.
    if (!ui || !ui->isActiveAndEnabled() || ui->mSpinning || ui->mSpunAgain) return;
    ui->mSpunAgain = true;
    reward_events::Send("rvWatched", kSpinAgain, 1);
    Show(ui->spinAgain_btn, false);
    Show(ui->countinue_btn, false);
    Show(ui->skip_btn, false);
    ui->Spin();
  });
}

void SpinWheelUi::Continue() {
  if (mSpinning) return;
  if (_rewardPhasesControl) _rewardPhasesControl->_OnPhaseComplete();
}

