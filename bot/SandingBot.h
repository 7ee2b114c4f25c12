#pragma once
// The bot's player of the sanding phase: it takes the machine by its tip and drags it over the
// flakes it sees on the nail, a few at a time, until the phase ends.
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bot/PhaseBot.h"
#include "level/PlayScreenNames.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace bot {

class SandingBot : public PhaseBot {
 public:
  const char* name() const override { return "Sanding"; }
  const char* panel() const override { return play_screen::kSandingPanel; }
  // A player first watches the hint sweep over the nail for a moment.
  void Begin(eng::Runtime& rt) override;
  PhaseTurn Play(eng::Runtime& rt, bool stepsFinishThemselves) override;
  DraggedTool Dragged(eng::Runtime& rt) override;

 private:
  // A flake seen this far (in metres) from where it lay on the nail has been knocked off; the
  // hand keeps still while it is sanded, so where it lay is where the eye first saw it.
  static constexpr float kMovedMetres = 0.002f;

  std::vector<glm::vec2> FlakesOnScreen(eng::Runtime& rt, eng::GameObject* step);

  // Where each flake was first seen on screen in this phase.
  std::unordered_map<const eng::Transform*, glm::vec3> mLaidAt;
};

}  // namespace bot
