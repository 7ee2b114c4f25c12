#pragma once
// The first reward phase: the customer holds up her hand with the five finished nails, the
// confetti falls, her reaction appears and pulses, and after two seconds the Next button leads
// on (through the post-level interstitial). HandShown is raised once the hand is in full view,
// when the camera has finished its move: the moment to photograph the nails.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "framework/State.h"

class ConfirmationUi;
class HapticsManager;
class RewardPhasesControl;

class CelebrationState : public eng::ComponentOf<CelebrationState, State> {
 public:
  // Seconds before the reaction and the Next button show, then before the reaction pulses.
  static constexpr float kNextDelay = 2.0f;
  static constexpr float kPulseDelay = 1.0f;
  // The longest the hand waits for the camera before it counts as shown.
  static constexpr float kLongestCameraMove = 3.0f;
  static constexpr const char* MSG_PLACEMENT = "load_msg";

  // Raised once per celebration, when the hand is in view after the camera's move.
  static inline eng::Event<> HandShown;
  // Raised with true when the celebration starts and the customer holds up her finished hand,
  // with false when it ends and she lowers it.
  static inline eng::Event<bool> HandHeldUp;

  eng::Ref<ConfirmationUi> mConfirmationUi;
  eng::Ref<eng::GameObject> mCelebrationUi;
  eng::Ref<eng::GameObject> txt_response;  // carries an animator with the bool "pulsate"
  eng::Ref<eng::GameObject> btn_next;
  eng::Ref<eng::GameObject> allFingersStep;
  eng::Ref<eng::GameObject> coinsObj;
  eng::Ref<eng::GameObject> mainCamera;  // carries the camera brain
  eng::Ref<HapticsManager> vibration;
  std::shared_ptr<eng::AudioClip> audioClip;  // the cheer as the finished hand comes into view
  // The worked hand on the table: the customer holds that hand up now, so it leaves the view
  // (the next level lays it out again).
  std::vector<eng::Ref<eng::GameObject>> workHand;
  // What lies on the table with it (the decorated nail, its jewel, the tools): out of view while
  // the hand is held up, put back as they were when the celebration ends (their step is put
  // away on its own time).
  std::vector<eng::Ref<eng::GameObject>> workTable;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

  bool handShown() const { return mHandShown; }

 private:
  eng::Coroutine ShowNextButton();
  eng::Coroutine WaitForCamera();
  void PickReaction();

  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
  bool mHandShown = false;
  std::vector<eng::Ref<eng::GameObject>> mPutAway;
};
