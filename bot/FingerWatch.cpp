#include "bot/FingerWatch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace bot {

namespace {
// A tool that jumps further than this in one frame was put back or handed on by the game (the
// stripe tool back at the cuticle after its stripe), not dragged: that frame does not count.
constexpr float kJumpOfTheScreen = 0.06f;
}  // namespace

void FingerWatch::Reset() {
  mHeld = false;
  mFinger = mTool = glm::vec2(0.0f);
  mTravel = mAgainst = 0.0f;
}

std::optional<std::string> FingerWatch::Look(eng::Runtime& rt, const DraggedTool& tool) {
  const eng::Input& input = rt.input();
  const float height = static_cast<float>(std::max(input.screenHeight(), 1));
  const std::optional<glm::vec2> at = tool.point ? ProjectToScreen(rt, tool.point->position()) : std::nullopt;
  const bool held = input.GetMouseButton(0) && at.has_value();
  std::optional<std::string> verdict;
  if (!held || tool.name != mName) {
    // The finger lifted, or another tool took over: what was seen so far is judged.
    if (mHeld && mTravel >= kShortest * height / 960.0f) verdict = Judge(height);
    Reset();
  }
  if (!held) return verdict;
  const glm::vec2 finger = input.mousePosition();
  const glm::vec3 world = tool.point->position();
  if (mHeld) {
    // Where the tool was and where it is, both through this frame's camera: a camera that
    // swings over the scene does not move the tool.
    const auto before = ProjectToScreen(rt, mLastToolWorld);
    const glm::vec2 fingerMove = finger - mLastFinger, toolMove = before ? *at - *before : glm::vec2(0.0f);
    if (glm::length(toolMove) <= 3.0f * glm::length(fingerMove) + kJumpOfTheScreen * height) {
      mFinger += fingerMove;
      mTool += toolMove;
      const float step = glm::length(fingerMove);
      mTravel += step;
      if (step > 0.0f) mAgainst += std::max(0.0f, -glm::dot(toolMove, fingerMove / step));
    }
  }
  if (!mHeld || mTravel == 0.0f) mGapStart = *at - finger;
  mGapEnd = *at - finger;
  mHeld = true;
  mName = tool.name;
  mLastFinger = finger;
  mLastToolWorld = world;
  if (mTravel >= kStretch * height / 960.0f) {
    if (!verdict) verdict = Judge(height);
    mFinger = mTool = glm::vec2(0.0f);
    mTravel = mAgainst = 0.0f;
  }
  return verdict;
}

std::optional<std::string> FingerWatch::Judge(float screenHeight) {
  const float reach = glm::length(mFinger);
  // Rubbing to and fro ends near where it began: no direction to judge.
  if (reach < kShortest * screenHeight / 960.0f) return std::nullopt;
  const float along = glm::dot(mTool, mFinger / reach);
  // A tool that flies to the finger (the polish brush from its rest, a jewel gliding onto the
  // nail) may start off the other way while it closes in; one that moves against the finger
  // falls behind it. A tool held at the edge of its travel while the finger rubs to and fro
  // may end up behind on the whole, yet it never went against the finger frame by frame.
  const bool fellBehind = glm::length(mGapEnd) > glm::length(mGapStart) + kAgainst * reach;
  const bool wentAgainst = mAgainst > kAgainst * mTravel;
  if (along < -kAgainst * reach && fellBehind && wentAgainst) return mName;
  return std::nullopt;
}

}  // namespace bot
