#pragma once
// The bot's player of the sanding phase.
#include "bot/PhaseBot.h"

namespace bot {

class SandingBot : public PhaseBot {
 public:
  const char* name() const override { return "Sanding"; }
  const char* panel() const override { return "SandingPanel"; }
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
};

}  // namespace bot
