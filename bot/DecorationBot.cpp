#include "bot/DecorationBot.h"

namespace bot {

// The decoration tool is not in the game yet, so there is nothing to touch: with the development
// cheat the step finishes itself and the bot waits for it.
PhaseTurn DecorationBot::Play(eng::Runtime& rt, bool stepsFinishThemselves) {
  PhaseTurn turn;
  if (marble_.Play(rt, turn)) return turn;
  if (!stepsFinishThemselves) return {false, "the decoration procedure is not built yet"};
  return {true, "the finished design"};
}

}  // namespace bot
