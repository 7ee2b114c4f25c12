#include "bot/MarbleBot.h"

#include <cmath>
#include <string>
#include <vector>

#include "bot/ScreenReader.h"
#include "decoration/DecorationNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "marble/MarbleNames.h"

namespace bot {

namespace {

constexpr int kColours = 8;
constexpr int kFramesBetweenDrops = 70;  // a little over the one-second pace of the drops
constexpr float kStirRadius = 170.0f;    // pixels: the needle goes 1 / screen height per pixel
constexpr int kPointsPerCircle = 24;
constexpr int kFramesPerPoint = 8;  // about 350 pixels a second, a steady hand

// Where the water shows on screen: the painted surface seen through the camera.
std::optional<glm::vec2> Water(eng::Runtime& rt) {
  eng::GameObject* liquid = FindShown(rt, marble_set::kLiquid);
  return liquid ? ProjectToScreen(rt, liquid->transform().position()) : std::nullopt;
}

// Press, hold still until the needle is in the water, go round a few circles, let go.
std::vector<glm::vec2> Circles(glm::vec2 centre, int loop) {
  std::vector<glm::vec2> path{centre + glm::vec2(kStirRadius, 0.0f), centre + glm::vec2(kStirRadius, 0.0f)};
  const float radius = kStirRadius * (1.0f - 0.25f * float(loop));
  const float turn = loop % 2 == 0 ? 1.0f : -1.0f;
  for (int i = 0; i <= kPointsPerCircle; ++i) {
    const float a = turn * float(i) / kPointsPerCircle * 6.2831853f;
    path.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * radius);
  }
  return path;
}

}  // namespace

bool MarbleBot::Start(eng::Runtime& rt) {
  auto at = ButtonTouchPoint(rt, decoration_choices::kMarblePaint);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  rt.input().synthetic().Wait(3);
  poured_ = 0;
  colourPicked_ = false;
  stirs_ = 0;
  return true;
}

bool MarbleBot::Play(eng::Runtime& rt, PhaseTurn& turn) {
  if (!rt.input().synthetic().Idle()) {
    turn = {true, "the marble painting's touches to finish"};
    return FindShown(rt, marble_set::kLiquid) != nullptr;
  }
  if (Start(rt)) {
    turn = {true, "pouring to start"};
    return true;
  }
  if (Pour(rt, turn) || Stir(rt, turn)) return true;
  if (FindShown(rt, marble_set::kDipFinger)) {
    turn = {true, "the dip to finish"};
    return true;
  }
  return false;
}

bool MarbleBot::Pour(eng::Runtime& rt, PhaseTurn& turn) {
  if (!ButtonTouchPoint(rt, marble_set::ColorButton(0))) return false;
  // A tap too soon after the last drop pours nothing, so the bot goes on pouring until the stir
  // button has come up, which it does after the sixth drop that really fell.
  auto finish = ButtonTouchPoint(rt, marble_set::kFinishPouring);
  if (poured_ >= kDrops && finish) {
    rt.input().synthetic().Tap(*finish);
    rt.input().synthetic().Wait(3);
    turn = {true, "stirring to start"};
    return true;
  }
  if (!colourPicked_) {
    // Every other colour of the row in turn: pink, white, black, lilac, ...
    auto colour = ButtonTouchPoint(rt, marble_set::ColorButton((poured_ * 2) % kColours));
    if (colour) {
      rt.input().synthetic().Tap(*colour);
      // The first drop of a painting may only fall a second after pouring opened.
      rt.input().synthetic().Wait(poured_ == 0 ? kFramesBetweenDrops : 3);
    }
    colourPicked_ = true;
    turn = {true, "the colour to be picked"};
    return true;
  }
  auto water = Water(rt);
  if (!water) {
    turn = {true, "the water to come into view"};
    return true;
  }
  // The tap goes well above the colour row: a little above the bowl's centre.
  rt.input().synthetic().Tap(*water + glm::vec2(0.0f, 40.0f));
  // Until the drop has spread (a new colour would stop its rings) and the next one may fall.
  rt.input().synthetic().Wait(kFramesBetweenDrops);
  ++poured_;
  colourPicked_ = false;
  turn = {true, "the drop to spread"};
  return true;
}

bool MarbleBot::Stir(eng::Runtime& rt, PhaseTurn& turn) {
  auto dip = ButtonTouchPoint(rt, marble_set::kFinishStirring);
  if (!dip) return false;
  if (stirs_ >= kStirDrags) {
    rt.input().synthetic().Tap(*dip);
    rt.input().synthetic().Wait(3);
    turn = {true, "the dip to start"};
    return true;
  }
  auto water = Water(rt);
  if (!water) {
    turn = {true, "the water to come into view"};
    return true;
  }
  std::vector<glm::vec2> path = Circles(*water, stirs_);
  rt.input().synthetic().Press(path.front());
  rt.input().synthetic().Wait(30);  // the needle reaches the water after a third of a second
  path.erase(path.begin());
  for (const glm::vec2& p : path) rt.input().synthetic().DragTo(p, kFramesPerPoint);
  rt.input().synthetic().Release();
  rt.input().synthetic().Wait(10);
  ++stirs_;
  turn = {true, "the paint to be stirred"};
  return true;
}

}  // namespace bot
