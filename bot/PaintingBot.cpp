#include "bot/PaintingBot.h"

#include <vector>

#include "bot/ScreenReader.h"
#include "decoration/PaintingNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace bot {

namespace {

constexpr int kFramesPerSegment = 4;
constexpr int kPause = 12;  // frames between two actions, as a player looks before the next touch

// The colours the bot paints with after the first, and the three of a master class.
const std::string kFreeColors[] = {painting_step::ColorButton("Sky"), painting_step::ColorButton("Sun")};
const std::string kLayerColors[] = {painting_step::ColorButton("Rose"), painting_step::ColorButton("Lilac"),
                                    painting_step::ColorButton("Mint")};

// The nail as the camera shows it: points along the tools' track (z 0 at the cuticle, 7 at the
// tip, x across the nail in the same units).
std::optional<glm::vec2> OnNail(eng::Runtime& rt, float x, float z) {
  eng::GameObject* track = FindShown(rt, painting_step::kTrack);
  if (!track) return std::nullopt;
  return ProjectToScreen(rt, track->transform().TransformPoint({x, 0.0f, z}));
}

constexpr float kTrackEnd = 7.0f;

// A stroke over the nail: a zigzag from near the cuticle to near the tip, `across` wide.
std::vector<glm::vec2> Stroke(eng::Runtime& rt, float across, float offset) {
  std::vector<glm::vec2> path;
  for (int i = 0; i <= 8; ++i) {
    const float z = 0.8f + 5.6f * static_cast<float>(i) / 8.0f;
    const float x = offset + ((i % 2 == 0) ? -across : across);
    if (auto p = OnNail(rt, x, z)) path.push_back(*p);
  }
  return path;
}

// Stripe markers shown as done on the screen.
int DoneMarkers(eng::Runtime& rt) {
  eng::GameObject* steps = FindShown(rt, painting_step::kColorSteps);
  eng::Transform* row = steps ? &steps->transform() : nullptr;
  int done = 0;
  for (int i = 0; row && i < row->childCount(); ++i) {
    eng::Transform* mark = row->GetChild(i)->Find(painting_step::kStepDone);
    if (mark && mark->gameObject()->activeInHierarchy()) ++done;
  }
  return done;
}

bool Tap(eng::Runtime& rt, const std::string& button) {
  auto at = ButtonTouchPoint(rt, button);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  rt.input().synthetic().Wait(kPause);
  return true;
}

}  // namespace

void PaintingBot::Begin(eng::Runtime&) {
  mStage = 0;
}

bool PaintingBot::DragTool(eng::Runtime& rt, const char* tool, float reach) {
  eng::GameObject* object = FindShown(rt, tool);
  if (!object) return false;
  auto from = ProjectToScreen(rt, object->transform().position());
  // The way the track runs on screen, from the cuticle to the tip: the finger drags along it.
  auto cuticle = OnNail(rt, 0.0f, 0.0f), tip = OnNail(rt, 0.0f, kTrackEnd);
  if (!from || !cuticle || !tip || glm::distance(*cuticle, *tip) < 1.0f) return false;
  const glm::vec2 along = glm::normalize(*tip - *cuticle);
  const float height = static_cast<float>(rt.input().screenHeight());
  std::vector<glm::vec2> path;
  for (int i = 0; i <= 12; ++i) path.push_back(*from + along * (reach * height * static_cast<float>(i) / 12.0f));
  rt.input().synthetic().Drag(path, 3);
  rt.input().synthetic().Wait(kPause);
  return true;
}

PhaseTurn PaintingBot::Play(eng::Runtime& rt, bool) {
  if (!rt.input().synthetic().Idle()) return {true, "the finger to finish its touch"};
  // The reveal closes a master class, after its stripe markers have gone.
  if (FindShown(rt, painting_step::kRevealTool)) {
    if (!DragTool(rt, painting_step::kRevealTool, -0.45f)) return {true, "the reveal tool to come into view"};
    return {true, "the colours to blend"};
  }
  if (FindShown(rt, painting_step::kColorSteps)) return PaintLayers(rt);
  if (FindShown(rt, painting_step::kBlurStep)) return Blur(rt);
  return PaintFreely(rt);
}

PhaseTurn PaintingBot::PaintFreely(eng::Runtime& rt) {
  if (!ButtonTouchPoint(rt, painting_step::kFinish)) return {true, "the painting panel to open"};
  // Strokes in the first colour, then in two more; the last one is taken back.
  switch (mStage) {
    case 0:
    case 2:
    case 4: {
      const std::vector<glm::vec2> path = Stroke(rt, 1.6f - 0.4f * static_cast<float>(mStage / 2),
                                                 0.6f * static_cast<float>(mStage / 2 - 1));
      if (path.size() < 2) return {true, "the nail to come into view"};
      rt.input().synthetic().Drag(path, kFramesPerSegment);
      rt.input().synthetic().Wait(kPause);
      ++mStage;
      return {true, "a stroke across the nail"};
    }
    case 1:
    case 3:
      if (!Tap(rt, kFreeColors[mStage / 2])) return {true, "the colour buttons"};
      ++mStage;
      return {true, "the new colour"};
    case 5:
      if (!Tap(rt, painting_step::kUndo)) return {true, "the undo button"};
      ++mStage;
      return {true, "the last stroke to go"};
    default:
      Tap(rt, painting_step::kFinish);
      return {true, "the blur brush"};
  }
}

PhaseTurn PaintingBot::Blur(eng::Runtime& rt) {
  if (!DragTool(rt, painting_step::kBlurBrush, 0.35f)) return {true, "the blur brush to come into view"};
  return {true, "the blur brush to reach the tip"};
}

PhaseTurn PaintingBot::PaintLayers(eng::Runtime& rt) {
  if (FindShown(rt, painting_step::kColorCanvas)) {
    // The stripe markers say how many colours are in: the next pick is the next colour.
    const int picked = DoneMarkers(rt);
    if (picked >= 3 || !Tap(rt, kLayerColors[picked])) return {true, "the colour buttons"};
    return {true, "the stripe tool"};
  }
  if (!DragTool(rt, painting_step::kStripeTool, 0.35f)) return {true, "the stripe tool to come into view"};
  return {true, "the stripe to reach the tip"};
}

}  // namespace bot

namespace bot {

DraggedTool PaintingBot::Dragged(eng::Runtime& rt) {
  static const struct {
    const char* object;
    const char* name;
  } kTools[] = {{painting_step::kRevealTool, "reveal tool"}, {painting_step::kStripeTool, "stripe tool"},
                {painting_step::kBlurBrush, "blur brush"}, {painting_step::kFreePaintingTool, "polish brush"}};
  for (const auto& tool : kTools) {
    if (eng::GameObject* object = FindShown(rt, tool.object)) return {&object->transform(), tool.name};
  }
  return {};
}

}  // namespace bot
