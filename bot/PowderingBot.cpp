#include "bot/PowderingBot.h"

namespace bot {

// The powdering tool is not in the game yet, so there is nothing to touch: with the development
// cheat the step finishes itself and the bot waits for it.
PhaseTurn PowderingBot::Play(eng::Runtime&, bool stepsFinishThemselves) {
  if (!stepsFinishThemselves) return {false, "the powdering procedure is not built yet"};
  return {true, "the shaped acrylic"};
}

}  // namespace bot
