#pragma once
// The bot's player of marble painting, part of the decoration phase: it presses the marble
// button when the decoration screen offers it, pours six drops in several colours (a colour
// button, then a tap above the water, a drop a second), stirs the water in circles with the
// needle and presses the dip button; the dip then finishes by itself.
#include "bot/PhaseBot.h"

namespace bot {

class MarbleBot {
 public:
  static constexpr int kDrops = 6;
  static constexpr int kStirDrags = 3;  // each a few circles
  // One look at the screen. False when no part of marble painting is on screen.
  bool Play(eng::Runtime& rt, PhaseTurn& turn);
  // Presses the decoration screen's marble button, when it shows.
  bool Start(eng::Runtime& rt);

 private:
  bool Pour(eng::Runtime& rt, PhaseTurn& turn);
  bool Stir(eng::Runtime& rt, PhaseTurn& turn);

  int poured_ = 0;
  bool colourPicked_ = false;
  int stirs_ = 0;
};

}  // namespace bot
