#include "level/PhaseState.h"

#include "level/PhaseSteps.h"
#include "level/PlayPhasesControl.h"

namespace {
constexpr const char* kPoll = "Poll";
}  // namespace

void PhaseState::Awake() { mPlayPhasesControl = GetComponent<PlayPhasesControl>(); }

void PhaseState::StartPolling(float firstPoll, std::function<void()> poll) {
  InvokeRepeating(kPoll, firstPoll, phase_steps::kPollPeriod, std::move(poll));
}

void PhaseState::StopPolling() { CancelInvoke(kPoll); }

bool PhaseState::StillCurrent() const { return mPlayPhasesControl->currentPhaseState() == this; }

void PhaseState::FinishIfCurrent() {
  if (StillCurrent()) mPlayPhasesControl->_OnPhaseFinished();
}
