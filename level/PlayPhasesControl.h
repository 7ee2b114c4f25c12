#pragma once
// The play phases of one level: sanding (skipped on the first two levels and for special
// customers), powdering, filing and decorating. Picks the first phase, keeps the row of progress
// dots, moves on when a phase reports it is over, and sends the mission and tool analytics.
#include <array>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/PlayPhaseReports.h"
#include "framework/StateMachine.h"

class CameraManager;
class ConfirmationUi;
class PlayPhasesUi;

class PlayPhasesControl : public eng::ComponentOf<PlayPhasesControl, PlayPhaseReports> {
 public:
  static constexpr std::array<PlayPhase, 4> PHASES = {PlayPhase::Sanding, PlayPhase::Powdering, PlayPhase::Filling,
                                                      PlayPhase::Polishing};

  eng::Event<> OnAllPhasesComplete;
  eng::Event<> OnGameplayCanceled;

  eng::Ref<eng::GameObject> pf_stepDot;       // child 0: current mark, child 1: done mark
  eng::Ref<eng::GameObject> content_stepDot;
  eng::Ref<eng::GameObject> mainHand;
  eng::Ref<eng::GameObject> mGameplayUi;
  eng::Ref<PlayPhasesUi> mPlayPhasesUi;
  eng::Ref<ConfirmationUi> mConfirmationUi;
  eng::Ref<CameraManager> cameraManager;
  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override {}
  bool OnBackButtonPressed() override;

  void _OnPhaseFinished() override;
  void OnPaintStepFinished() { _OnPhaseFinished(); }
  void OnMarblePaintingStepFinished() { _OnPhaseFinished(); }
  void BeginNextPhase();
  void SetLevelProgressTabs();
  void StopPlay();
  void SendAnalyticsEvent(std::string_view eventName, std::string_view toolUsed) override;
  void MissionStartEvent();
  void MissionStartEventVip();

  int totalPhaseCount() const { return mTotalPhaseCount; }
  int currentPhaseNumber() const { return mCurrentPhaseNumber; }
  State* currentPhaseState() const { return mPlayPhasesStateMachine.GetCurrentState(); }

 private:
  void MarkDot(int index, int child);

  StateMachine<PlayPhase> mPlayPhasesStateMachine;
  int mTotalPhaseCount = 0;
  int mCurrentPhaseNumber = 0;
  int mPhaseCursor = 0;
  bool mSubscribed = false;
};
