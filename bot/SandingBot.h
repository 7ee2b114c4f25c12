#pragma once
// The bot's player of the sanding phase: it takes the machine by its tip and drags it over the
// flakes it sees on the nail, a few at a time, until the phase ends.
#include "bot/PhaseBot.h"

namespace bot {

class SandingBot : public PhaseBot {
 public:
  const char* name() const override { return "Sanding"; }
  const char* panel() const override { return "SandingPanel"; }
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
};

}  // namespace bot
