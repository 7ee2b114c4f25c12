#pragma once
// The bot's player of the powdering phase: it picks the shape and the powder the customer asked
// for (the first item of each panel; now and then a locked one through its video, or a glowing
// powder from the glow tab after its video), then sweeps
// the brush over the nail with calm drags, once it sees the outline and the brush, until the
// acrylic is shaped.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "bot/PhaseBot.h"
#include "level/PlayScreenNames.h"
#include "progress/GameEnums.h"

namespace bot {

class PowderingBot : public PhaseBot {
 public:
  const char* name() const override { return "Powdering"; }
  const char* panel() const override { return play_screen::kPowderingPanel; }
  void Begin(eng::Runtime& rt) override;
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
  DraggedTool Dragged(eng::Runtime& rt) override;
  // The nail shape to pick at the next powdering instead of the first one offered (through its
  // video when it is locked); for the picture tools. Once picked, the bot chooses as usual again.
  void SetNextShape(NailShape shape) { mNextShape = shape; }
  // The shown nail-outline guide on screen (the inner edge of its ribbon); empty when none shows.
  static std::vector<glm::vec2> NailOutlineOnScreen(eng::Runtime& rt);

 private:
  enum class Stage { Choosing, Probing, Shaping };
  bool Choose(eng::Runtime& rt, const char* panelName, bool tryLocked);
  // Taps the glow tab once, when the powder panel shows it.
  bool OpenGlowTab(eng::Runtime& rt);
  PhaseTurn Brush(eng::Runtime& rt);
  void PlanStrokes(eng::Runtime& rt);

  // Taps the item of mNextShape in the nail panel (or its video button); false when not shown.
  bool ChooseShape(eng::Runtime& rt);

  std::optional<NailShape> mNextShape;
  Stage mStage = Stage::Choosing;
  int mPhaseCount = 0;
  int mWaitFrames = 0;
  bool mTriedLocked = false;
  bool mTriedGlow = false;
  glm::vec2 mFinger{0.0f};
  std::vector<glm::vec2> mTargets;
  size_t mTarget = 0;
};

}  // namespace bot
