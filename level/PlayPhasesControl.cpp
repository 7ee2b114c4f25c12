#include "level/PlayPhasesControl.h"

#include <string>

#include "decoration/PaintableController.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/ConfirmationUi.h"
#include "level/FillingState.h"
#include "level/MissionEvents.h"
#include "level/PolishingState.h"
#include "level/PowderingState.h"
#include "level/SandingState.h"
#include "marble/MarblePaintingController.h"
#include "progress/Progress.h"
#include "services/ZephAnalyticsManager.h"

void PlayPhasesControl::Awake() {
  if (mGameplayUi) mGameplayUi->SetActive(false);
  mPlayPhasesStateMachine = StateMachine<PlayPhase>({
      {PlayPhase::Sanding, GetComponent<SandingState>()},
      {PlayPhase::Powdering, GetComponent<PowderingState>()},
      {PlayPhase::Filling, GetComponent<FillingState>()},
      {PlayPhase::Polishing, GetComponent<PolishingState>()},
  });
  // These events belong to the classes, not to an instance, so they can outlive this object and
  // OnDestroy has to take the handlers off again.
  PaintableController::StepFinished.Add(this, &PlayPhasesControl::OnPaintStepFinished);
  MarblePaintingController::MarblePaintingStepFinished.Add(this, &PlayPhasesControl::OnMarblePaintingStepFinished);
  mSubscribed = true;
}

void PlayPhasesControl::OnDestroy() {
  if (!mSubscribed) return;
  PaintableController::StepFinished.Remove(this, &PlayPhasesControl::OnPaintStepFinished);
  MarblePaintingController::MarblePaintingStepFinished.Remove(this, &PlayPhasesControl::OnMarblePaintingStepFinished);
}

void PlayPhasesControl::OnEnter() {
  if (mGameplayUi) mGameplayUi->SetActive(true);
  mCurrentPhaseNumber = 0;
  Progress& progress = Progress::Instance();
  if (progress.IS_VIP_LEVEL()) {
    // Special customers come with their nails ready for powder: no sanding.
    MissionStartEventVip();
    mPhaseCursor = 1;
  } else {
    // Index 1 is powdering. Level 2 starts there, while level 3 starts at index 0 with sanding.
    mPhaseCursor = progress.GlobalLevel() < 3 ? 1 : 0;
    MissionStartEvent();
  }
  // Starting at 1 leaves 4 - 1 = 3 phases, starting at 0 leaves 4. SetLevelProgressTabs makes one
  // dot per phase from this count, so it has to be set first.
  mTotalPhaseCount = static_cast<int>(PHASES.size()) - mPhaseCursor;
  if (mainHand) mainHand->SetActive(true);
  SetLevelProgressTabs();
  BeginNextPhase();
  starRatingCounter = 0;
}

namespace {
// The dots still standing (the ones of the previous level are gone at the end of the frame).
std::vector<eng::GameObject*> LiveDots(const eng::GameObject* content) {
  std::vector<eng::GameObject*> dots;
  // No container gives an empty list, which makes MarkDot return at its range check.
  if (!content) return dots;
  for (eng::Transform* child : content->transform().children()) {
    if (!child->gameObject()->isDestroying()) dots.push_back(child->gameObject());
  }
  return dots;
}
}  // namespace

void PlayPhasesControl::SetLevelProgressTabs() {
  if (!content_stepDot || !pf_stepDot) return;
  // LiveDots hands back its own list, so destroying dots doesn't disturb the loop.
  for (eng::GameObject* old : LiveDots(content_stepDot)) eng::Destroy(old);
  for (int i = 0; i < mTotalPhaseCount; ++i) {
    eng::GameObject* dot = content_stepDot->scene()->Instantiate(*pf_stepDot, &content_stepDot->transform());
    dot->SetName("StepDot" + std::to_string(i + 1));
    dot->SetActive(true);
  }
  MarkDot(0, 0);
}

void PlayPhasesControl::MarkDot(int index, int child) {
  std::vector<eng::GameObject*> dots = LiveDots(content_stepDot);
  if (index < 0 || index >= static_cast<int>(dots.size())) return;
  eng::Transform& dot = dots[index]->transform();
  if (child < dot.childCount()) dot.GetChild(child)->gameObject()->SetActive(true);
}

void PlayPhasesControl::BeginNextPhase() {
  eng::Debug::Log("---- PHASES count " + std::to_string(PHASES.size()));
  eng::Debug::Log("---- mPhaseCursor " + std::to_string(mPhaseCursor));
  // PHASES.at throws past the end. _OnPhaseFinished comes here only while phases remain, which
  // keeps the cursor at 3 or below.
  mPlayPhasesStateMachine.SwitchState(PHASES.at(mPhaseCursor));
}

void PlayPhasesControl::_OnPhaseFinished() {
  // Both counters move before the switch, because the leaving phase's OnExit reads the new number
  // for its analytics. In a level of three phases the first report gives number 1 and cursor 2, so
  // filling follows powdering.
  ++mCurrentPhaseNumber;
  ++mPhaseCursor;
  if (mCurrentPhaseNumber == mTotalPhaseCount) {
    eng::Debug::Log("Game Finished");
    if (mGameplayUi) mGameplayUi->SetActive(false);
    mPlayPhasesStateMachine.Reset();
    OnAllPhasesComplete.Invoke();
  } else if (mCurrentPhaseNumber < mTotalPhaseCount) {
    const int dotCount = static_cast<int>(LiveDots(content_stepDot).size());
    MarkDot(mCurrentPhaseNumber, 0);
    // When number 1 of 4 begins, dot 1 gets the current mark and dot 0 the done mark. Without dots
    // neither is touched.
    if (mCurrentPhaseNumber < dotCount) MarkDot(mCurrentPhaseNumber - 1, 1);
    BeginNextPhase();
  }
  // A report after the level ended only moves the counters.
}

bool PlayPhasesControl::OnBackButtonPressed() {
  return ConfirmationUi::BackKeyAsksToQuit(mConfirmationUi, [this] { StopPlay(); });
}

// The reset also matters to a phase's waiting coroutine: it compares currentPhaseState with itself
// after the wait and must not report a phase that was left.
void PlayPhasesControl::StopPlay() {
  if (mGameplayUi) mGameplayUi->SetActive(false);
  mPlayPhasesStateMachine.Reset();
  OnGameplayCanceled.Invoke();
}

void PlayPhasesControl::SendAnalyticsEvent(std::string_view eventName, std::string_view toolUsed) {
  const Progress& p = Progress::Instance();
  EventParams params;
  if (p.IS_VIP_LEVEL()) {
    const bool layered = p.IS_LayeredNails_LEVEL();
    params.Set("missionID", std::to_string(layered ? p.CurrentLayeredNailLevel() : p.CurrentVipLevel()));
    params.Set("missionType", layered ? "masterClass" : "vip");
  } else {
    params.Set("missionID", p.GlobalLevel());
    params.Set("missionType", "regular");
  }
  params.Set("toolUsed", toolUsed);
  params.Set("miniLevelID", p.CurrentMiniLevel());
  // Completion is sent from the phase's exit, after the counter has moved on.
  params.Set("miniLevelPosition", eventName == "toolMiniLevelCompleted" ? mCurrentPhaseNumber : mCurrentPhaseNumber + 1);
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
  // Each way of decorating draws differently: its frames are counted apart.
  if (eventName == "toolMiniLevelStarted" && dynamic_cast<PolishingState*>(currentPhaseState())) {
    eng::FrameStats::Of(runtime()).SetSection("Polishing/" + std::string(toolUsed));
  }
}

void PlayPhasesControl::MissionStartEvent() {
  eng::Debug::Log("<---> Mission Started Regular");
  ZephAnalyticsManager::MissionStarted(Progress::Instance().GlobalLevel(), mission_events::RegularParams());
}

void PlayPhasesControl::MissionStartEventVip() {
  // A layered level sends its own two events and returns, so vipLevelStarted is not sent for it.
  if (Progress::Instance().IS_LayeredNails_LEVEL()) {
    eng::Debug::Log("<---> Mission Started masterClass ");
    ZephAnalyticsManager::LogCustomEvent("masterClassStarted", mission_events::MasterClassParams());
    ZephAnalyticsManager::LogCustomEvent("optionalLevelStarted");
    return;
  }
  eng::Debug::Log("<---> Mission Started Vip");
  ZephAnalyticsManager::LogCustomEvent("vipLevelStarted", mission_events::VipParams());
}

