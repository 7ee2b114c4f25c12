#pragma once
// The bot's player of the decoration phase. Each decoration takes the next way through the
// screen in turn: a patterned stencil (pick a pattern, next, a colour, stroke, peel), a jewel
// (a colour, stroke, then drag the jewel onto the nail), a plain stencil ("next" without a
// pattern), a stencil skipped at the colour list, a jewel without polish (the skip bottle), and
// marble painting when the screen offers it (a plain stencil when it does not), and free
// painting (its button; the painting bot plays it from there).
// It touches only what it sees: buttons on screen, and the brush, the jewel and the nail as the
// camera shows them.
#include <string>

#include <glm/vec2.hpp>

#include "bot/MarbleBot.h"
#include "bot/PhaseBot.h"
#include "level/PlayScreenNames.h"

namespace bot {

class DecorationBot : public PhaseBot {
 public:
  enum class Way { PatternedStencil, Jewel, PlainStencil, SkippedStencil, JewelWithoutPolish, Marble, FreePainting };
  static constexpr int kWays = 7;

  const char* name() const override { return "Decoration"; }
  const char* panel() const override { return play_screen::kDecorationPanel; }
  void Begin(eng::Runtime& rt) override;
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
  DraggedTool Dragged(eng::Runtime& rt) override;

  Way way() const { return mWay; }
  // The way the next decoration will take (tools and tests pick one).
  void SetNextWay(Way way) { mNextWay = static_cast<int>(way); }
  static const char* WayName(Way way);

 private:
  bool Tap(eng::Runtime& rt, const std::string& name);
  bool ChooseFromLists(eng::Runtime& rt);
  bool Stroke(eng::Runtime& rt);
  bool PlaceJewel(eng::Runtime& rt);

  int mNextWay = 0;
  Way mWay = Way::PatternedStencil;
  bool mChosen = false;
  bool mPatternPicked = false;
  int mWaitFrames = 0;
  MarbleBot mMarble;
};

}  // namespace bot
