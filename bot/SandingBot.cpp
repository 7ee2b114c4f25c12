#include "bot/SandingBot.h"

namespace bot {

// The sanding tool is not in the game yet, so there is nothing to touch: with the development
// cheat the step finishes itself and the bot waits for it.
PhaseTurn SandingBot::Play(eng::Runtime&, bool stepsFinishThemselves) {
  if (!stepsFinishThemselves) return {false, "the sanding procedure is not built yet"};
  return {true, "the sanded nail"};
}

}  // namespace bot
