#pragma once
// The bot's player of the polish painting: free painting (strokes across the nail, two colour
// changes, one stroke taken back with the undo button, then the blur brush pushed along the nail)
// and the master-class exercise (three colours, a stripe after each, then the reveal tool drawn
// back). It reads the screen and the tools on the table and touches as a finger would.
#include <string>

#include "bot/PhaseBot.h"
#include "decoration/PaintingNames.h"

namespace bot {

class PaintingBot : public PhaseBot {
 public:
  const char* name() const override { return "Painting"; }
  // The painting controller is shown for exactly as long as the painting step runs.
  const char* panel() const override { return painting_step::kController; }
  void Begin(eng::Runtime& rt) override;
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
  DraggedTool Dragged(eng::Runtime& rt) override;

  // How far through the free-painting script the bot is (for tests).
  int stage() const { return mStage; }

 private:
  PhaseTurn PaintFreely(eng::Runtime& rt);
  PhaseTurn Blur(eng::Runtime& rt);
  PhaseTurn PaintLayers(eng::Runtime& rt);
  // Pushes a tool on the table along the screen, from where it shows, by `reach` screen heights
  // (positive: down the screen).
  bool DragTool(eng::Runtime& rt, const char* tool, float reach);

  int mStage = 0;
};

}  // namespace bot
