#include "bot/SandingBot.h"

#include <glm/geometric.hpp>
#include <vector>

#include "bot/ScreenReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "preparation/PreparationNames.h"

namespace bot {

namespace {

// Flakes visited in one stroke, and frames spent between two of them.
constexpr int kFlakesPerStroke = 6;
constexpr int kFramesPerSegment = 5;
// Frames spent watching the hint before taking the machine.
constexpr int kWatchHintFrames = 50;

}  // namespace

// The flakes still lying where they lay when the phase began, as the camera shows them: a flake
// the machine has knocked off jumps away and falls, and is no longer where the eye saw it.
std::vector<glm::vec2> SandingBot::FlakesOnScreen(eng::Runtime& rt, eng::GameObject* step) {
  std::vector<glm::vec2> out;
  for (eng::MeshRenderer* drawn : step->GetComponentsInChildren<eng::MeshRenderer>()) {
    const eng::Transform* flake = &drawn->transform();
    if (drawn->gameObject()->name().rfind(sanding_step::kFlakePrefix, 0) != 0 || !drawn->enabled()) continue;
    auto at = ProjectToScreen(rt, flake->position());
    if (!at) continue;
    auto [laid, first] = mLaidAt.try_emplace(flake, flake->position());
    if (!first && glm::distance(laid->second, flake->position()) > kMovedMetres) continue;
    out.push_back(*at);
  }
  return out;
}

namespace {

// From the tip, always on to the nearest flake not yet visited.
std::vector<glm::vec2> Stroke(glm::vec2 from, std::vector<glm::vec2> flakes) {
  std::vector<glm::vec2> path{from};
  while (!flakes.empty() && static_cast<int>(path.size()) <= kFlakesPerStroke) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < flakes.size(); ++i) {
      if (glm::distance(flakes[i], path.back()) < glm::distance(flakes[best], path.back())) best = i;
    }
    path.push_back(flakes[best]);
    flakes.erase(flakes.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return path;
}

}  // namespace

void SandingBot::Begin(eng::Runtime& rt) {
  mLaidAt.clear();
  rt.input().synthetic().Wait(kWatchHintFrames);
}

PhaseTurn SandingBot::Play(eng::Runtime& rt, bool stepsFinishThemselves) {
  if (stepsFinishThemselves) return {true, "the sanded nail"};
  if (!rt.input().synthetic().Idle()) return {true, "the machine to reach the flakes"};
  eng::GameObject* step = FindShown(rt, sanding_step::kStep);
  eng::GameObject* machine = FindShown(rt, sanding_step::kMachine);
  eng::Transform* tip = machine ? machine->transform().FindDeep(sanding_step::kMachineTip) : nullptr;
  if (!step || !tip) return {true, "the sanding machine"};
  auto tipOnScreen = ProjectToScreen(rt, tip->position());
  if (!tipOnScreen) return {true, "the machine's tip to come into view"};
  std::vector<glm::vec2> flakes = FlakesOnScreen(rt, step);
  if (flakes.empty()) return {true, "the sanded nail"};
  rt.input().synthetic().Drag(Stroke(*tipOnScreen, std::move(flakes)), kFramesPerSegment);
  return {true, "the flakes to come off"};
}

}  // namespace bot

namespace bot {

DraggedTool SandingBot::Dragged(eng::Runtime& rt) {
  eng::GameObject* machine = FindShown(rt, sanding_step::kMachine);
  return {machine ? machine->transform().FindDeep(sanding_step::kMachineTip) : nullptr, "sanding machine"};
}

}  // namespace bot
