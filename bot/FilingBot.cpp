#include "bot/FilingBot.h"

namespace bot {

// The filing tool is not in the game yet, so there is nothing to touch: with the development
// cheat the step finishes itself and the bot waits for it.
PhaseTurn FilingBot::Play(eng::Runtime&, bool stepsFinishThemselves) {
  if (!stepsFinishThemselves) return {false, "the filing procedure is not built yet"};
  return {true, "the filed nail"};
}

}  // namespace bot
