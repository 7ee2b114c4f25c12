#pragma once
// The bot's player of the powdering phase.
#include "bot/PhaseBot.h"

namespace bot {

class PowderingBot : public PhaseBot {
 public:
  const char* name() const override { return "Powdering"; }
  const char* panel() const override { return "PowderingPanel"; }
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
};

}  // namespace bot
