#include "bot/FilingBot.h"

#include <vector>

#include "bot/ScreenReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "preparation/PreparationNames.h"

namespace bot {

namespace {

// One hold: the finger rubs back and forth beside the nail for about two seconds, long enough for
// a pass, then lifts; the next look starts another hold if the nail is not filed yet.
constexpr int kRubs = 12;
constexpr int kFramesPerRub = 10;
constexpr float kRubReach = 40.0f;  // pixels each side of the start

std::vector<glm::vec2> Rubbing(glm::vec2 at) {
  std::vector<glm::vec2> path{at};
  for (int i = 0; i < kRubs; ++i) path.push_back(at + glm::vec2(i % 2 == 0 ? kRubReach : -kRubReach, 0.0f));
  return path;
}

}  // namespace

PhaseTurn FilingBot::Play(eng::Runtime& rt, bool) {
  if (!rt.input().synthetic().Idle()) return {true, "the file to finish its strokes"};
  eng::GameObject* file = FindShown(rt, filing_step::kTool);
  eng::GameObject* nail = FindShown(rt, filing_step::kNailMesh);
  if (!file || !nail) return {true, "the filed nail"};
  auto at = ProjectToScreen(rt, nail->transform().position());
  if (!at) return {true, "the nail to come into view"};
  rt.input().synthetic().Drag(Rubbing(*at), kFramesPerRub);
  return {true, "the nail to be filed"};
}

}  // namespace bot
