#pragma once
// How the bot plays one play phase. Each phase has its own player; it looks at the screen and
// sends touches through the synthetic input, as a finger would.
#include <string>

#include "bot/FingerWatch.h"

namespace eng {
class Runtime;
}

namespace bot {

struct PhaseTurn {
  // False when the bot cannot play this phase: the procedure is not in the game yet.
  bool playable = true;
  // What the bot is waiting for, for the report when the level gets stuck.
  std::string waitingFor;
};

class PhaseBot {
 public:
  virtual ~PhaseBot() = default;
  // The phase as the report names it ("Sanding").
  virtual const char* name() const = 0;
  // The screen panel that shows while the phase runs.
  virtual const char* panel() const = 0;
  // Called when the phase's panel has appeared.
  virtual void Begin(eng::Runtime&) {}
  // One look at the screen while the panel shows. `stepsFinishThemselves` is the development
  // cheat: each step reports itself complete, so the bot only has to wait.
  virtual PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) = 0;
  // The tool the finger drags in this phase just now, as the screen shows it; none when the
  // finger drags no tool (a file that rubs by itself, a choice on a panel).
  virtual DraggedTool Dragged(eng::Runtime&) { return {}; }
};

}  // namespace bot
