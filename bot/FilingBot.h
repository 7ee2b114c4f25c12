#pragma once
// The bot's player of the filing phase.
#include "bot/PhaseBot.h"
#include "level/PlayScreenNames.h"

namespace bot {

class FilingBot : public PhaseBot {
 public:
  const char* name() const override { return "Filing"; }
  const char* panel() const override { return play_screen::kFilingPanel; }
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
};

}  // namespace bot
