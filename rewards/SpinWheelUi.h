#pragma once
// The prize wheel screen: six slots (300 coins on slots 0 and 2, 150 on slots 1 and 4, a
// free-use ticket of a paid decoration tool on slots 3 and 5, two different kinds), a Spin
// button, an eased spin of 2 to 4 whole turns that ticks past every slot, and the reward popup
// whose continue and skip buttons come a moment after the prize is shown. Coins are credited
// and tickets counted in the preferences store at once.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace eng {
class AudioClip;
class Image;
class Sprite;
class Text;
}  // namespace eng
class RewardPhasesControl;

class SpinWheelUi : public eng::ComponentOf<SpinWheelUi> {
 public:
  static constexpr const char* FIRST_SPIN_KEY = "FIRSTSPIN";
  // Ticket counters by kind ("0", "1", "2"), read by the decoration tools.
  static constexpr std::array<const char*, 3> TICKET_KEYS = {"openAccessories", "FreePainting", "openMarble"};
  static constexpr int kSlots = 6;
  static constexpr int kBigCoins = 300;
  static constexpr int kSmallCoins = 150;
  static constexpr float kRewardDelay = 1.0f;
  // The popup's way out shows this long after the prize.
  static constexpr float kWayOutDelay = 1.0f;
  // "Spin again" is paid for with the reward screens' double-reward video, once per visit.
  static constexpr const char* SPIN_AGAIN_PLACEMENT = "level_win_mfzs";

  eng::Ref<RewardPhasesControl> _rewardPhasesControl;
  std::vector<eng::Ref<eng::GameObject>> prize;  // wheel order; child 0: the picture, named by ticket kind
  std::vector<eng::AnimationCurve> animationCurves;
  eng::Ref<eng::GameObject> spinWheel;
  std::array<std::shared_ptr<eng::Sprite>, 3> ticket{};
  std::array<eng::Ref<eng::Image>, 2> rewardImage{};
  eng::Ref<eng::Text> txt_coins;
  int winAmount = 0;
  int anglePerItem = 60;
  int randomTime = 2;
  int itemNumber = 0;
  eng::Ref<eng::GameObject> spinWheel_panle;
  eng::Ref<eng::GameObject> rewardPopUp_panle;
  eng::Ref<eng::GameObject> rewardCoinPopUp_panle;
  eng::Ref<eng::GameObject> rewardTicketPopup_panle;
  eng::Ref<eng::GameObject> firstSpin_btn;
  eng::Ref<eng::GameObject> spinAgain_btn;  // child 1: shown while it is offered
  eng::Ref<eng::GameObject> skip_btn;
  eng::Ref<eng::GameObject> countinue_btn;
  std::shared_ptr<eng::AudioClip> aud_tick;

  // The coins a slot pays (0 for the ticket slots).
  static int CoinsOf(int slot);
  // The wheel's angle after a spin onto `slot` with `turns` whole extra turns.
  static int TargetAngle(int slot, int turns, int anglePerItem = 60);

  void OnEnable() override;

  void Spin();
  // Plays the spin-again video; the second spin starts when it has been watched to the end.
  void OnSpinAgain();
  // The popup's continue and skip buttons: the wheel is done.
  void Continue();

  bool spinning() const { return mSpinning; }
  bool spunAgain() const { return mSpunAgain; }
  // The wheel's rotation about its axis, 0..360.
  float restingAngle() const;
  // The ticket kind on a slot's picture, or -1 for a coin slot.
  int TicketKindOf(int slot) const;

 private:
  void SetTicket(int slot, int kind);
  eng::Coroutine SpinAnimation(float duration, float target);
  eng::Coroutine ShowReward();
  void SetWheelAngle(float degrees);
  void ShowPopup(eng::GameObject* popup);

  float mAngle = 0.0f;  // unwrapped degrees
  bool mSpinning = false;
  bool mSpunAgain = false;  // this visit's second spin has been paid for
};
