#pragma once
// What the four play phases' states share: the level's phase control on their own object, the
// poll that watches for the phase's tool to be done, and the end of the phase, which moves the
// level on only while it still plays this phase (a level abandoned meanwhile has left it).
#include <functional>

#include "framework/State.h"

class PlayPhasesControl;

class PhaseState : public State {
 public:
  void Awake() override;

 protected:
  // Runs `poll` every phase_steps::kPollPeriod from `firstPoll` seconds on, until StopPolling.
  void StartPolling(float firstPoll, std::function<void()> poll);
  void StopPolling();
  // Whether the level still plays this phase.
  bool StillCurrent() const;
  // Tells the level this phase is finished, unless it has left the phase already.
  void FinishIfCurrent();

  eng::Ref<PlayPhasesControl> mPlayPhasesControl;
};
