#pragma once
// The reward phases after a customer's last play phase: celebration, score, item and tool
// unlocks, tip jar and prize wheel, always in this order. A phase with nothing to show completes
// from inside its own OnEnter, so several phases can pass in one call. When the last one is over
// the reward screens go and OnRewardsComplete tells the play state.
#include <array>

#include "engine/core/Event.h"
#include "framework/State.h"
#include "framework/StateMachine.h"

class CameraManager;
class ConfirmationUi;

class RewardPhasesControl : public eng::ComponentOf<RewardPhasesControl, State> {
 public:
  static constexpr std::array<RewardPhase, 6> PHASES = {RewardPhase::Celebration, RewardPhase::Scoring,
                                                        RewardPhase::ItemUnlock,  RewardPhase::ToolUnlock,
                                                        RewardPhase::TipJar,      RewardPhase::SpinWheel};
  // The interstitial after a won level.
  static constexpr const char* LEVEL_WIN_PLACEMENT = "level_win";

  eng::Event<> OnRewardsComplete;

  eng::Ref<ConfirmationUi> mConfirmationUi;
  eng::Ref<eng::GameObject> mRewardUi;  // root of every reward screen
  eng::Ref<CameraManager> cameraManager;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

  // The one way a phase says it is over (also the skip and continue buttons of the screens).
  void _OnPhaseComplete();
  // The celebration's Next button: the post-level interstitial, then on to the score.
  void ShowPostLevelInterstitial();

  // The back key during the rewards: a popup closes, otherwise the quit question.
  static bool AskToQuit(ConfirmationUi* dialog);

  int phaseCursor() const { return mPhaseCursor; }
  State* currentPhaseState() const { return mRewardPhasesStateMachine.GetCurrentState(); }

 private:
  void BeginNextPhase();

  StateMachine<RewardPhase> mRewardPhasesStateMachine;
  int mPhaseCursor = 0;
};
