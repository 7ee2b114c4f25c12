#pragma once
// The play state of one customer: dresses the work table for her, runs the play phases, hands
// over to the reward phases, keeps the level bookkeeping (level counter, VIP and layered-nail
// customers, marble painting, the wrap after the last level) and returns to the salon front, or
// to the salon when a new day has been reached.
#include <vector>

#include "engine/core/Mathf.h"
#include "framework/State.h"
#include "framework/StateMachine.h"
#include "progress/CustomerRequest.h"

class GameFlow;
class PlayPhasesControl;
class RewardPhasesControl;

class GameplayState : public eng::ComponentOf<GameplayState, State> {
 public:
  // Seconds between entering Play and the first phase.
  static constexpr float kStartDelay = 0.5f;
  // The start fade stays opaque this much past the first phase, while it shows the hand.
  static constexpr float kSetUpHold = 0.1f;
  // Camera blends back to the salon front, and to the salon on a new day.
  static constexpr float kHubBlend = 0.1f;
  static constexpr float kSalonBlend = 1.2f;

  eng::Ref<PlayPhasesControl> mPlayPhasesControl;
  eng::Ref<RewardPhasesControl> mRewardPhasesControl;
  eng::Ref<eng::GameObject> gamePlayScene;
  eng::Ref<eng::GameObject> fadeIn;
  eng::Ref<eng::GameObject> coinsObj;
  eng::Ref<eng::GameObject> mainCamera;
  // The salon room around the work table; the level is played in it.
  eng::Ref<eng::GameObject> salonRoom;
  std::vector<eng::Color> skinColor;
  // The last colour is the VIP customers'; regular levels cycle through the others.
  std::vector<eng::Color> bgColor;
  eng::Ref<eng::GameObject> handModel1;
  eng::Ref<eng::GameObject> handModel2;
  eng::Ref<eng::GameObject> handModelAllFingers;
  eng::Ref<eng::GameObject> background;
  int bg_colorCntr = 0;
  int lastMilstone = 0;
  bool wasVipLevel = false;
  bool wasLayeredNail = false;
  // What this customer asked for, fetched when the level starts.
  CustomerRequest customerRequest{};

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

  void DelayEnter();
  void OnGameplayComplete();
  void OnGameplayCanceled();
  void OnRewardsComplete();
  void MissionCompleted();
  void MissionCompletedVip();
  void FadeInEffect();

  State* currentPlayState() const { return mStateMachine.GetCurrentState(); }

 private:
  void SetDefaultBlend(float seconds);
  void DressForCustomer();
  void UpdateMarbleAvailability();
  void ScheduleSpecialLevels(bool vipPlayed, bool layeredPlayed);
  void ShowWorkView(bool on);

  eng::Ref<GameFlow> mGameFlow;
  StateMachine<PlayState> mStateMachine;
  bool mSubscribed = false;
  float mRoomAmbientIntensity = 1.0f;
};
