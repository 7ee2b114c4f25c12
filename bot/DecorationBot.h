#pragma once
// The bot's player of the decoration phase.
#include "bot/MarbleBot.h"
#include "bot/PhaseBot.h"

namespace bot {

class DecorationBot : public PhaseBot {
 public:
  const char* name() const override { return "Decoration"; }
  const char* panel() const override { return "DecorationPanel"; }
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;

 private:
  MarbleBot marble_;
};

}  // namespace bot
