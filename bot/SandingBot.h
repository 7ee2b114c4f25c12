#pragma once
// The bot's player of the sanding phase: it takes the machine by its tip and drags it over the
// flakes it sees on the nail, a few at a time, until the phase ends.
#include "bot/PhaseBot.h"

namespace bot {

class SandingBot : public PhaseBot {
 public:
  const char* name() const override { return "Sanding"; }
  const char* panel() const override { return "SandingPanel"; }
  // A player first watches the hint sweep over the nail for a moment.
  void Begin(eng::Runtime& rt) override;
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
  DraggedTool Dragged(eng::Runtime& rt) override;
};

}  // namespace bot
