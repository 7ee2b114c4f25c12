#include "bot/PowderingBot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bot/BotRandom.h"
#include "bot/ScreenReader.h"
#include "content/hand/NailShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/PlayScreenNames.h"
#include "preparation/PreparationNames.h"

namespace bot {
namespace {

// A calm stroke: the acrylic spreads without flowing back. Each look queues a few frames of it.
constexpr float kFingerStepPixels = 8.0f;
constexpr int kStrokeFrames = 4;
// The sweep, in pixels of a 960-pixel-high screen.
constexpr int kRows = 10;
// The sweep over the outline's box on screen, as a share of its size.
const glm::vec2 kSweepMargin{1.4f, 2.2f};
// Share of the powderings in which the bot takes a glowing powder.
constexpr float kGlowChance = 0.35f;

// A touch point of a shown, interactable button inside `parent`'s subtree.
std::optional<glm::vec2> TouchPointOf(eng::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  auto* button = object->GetComponent<eng::Button>();
  auto* rect = object->GetComponent<eng::RectTransform>();
  if (!button || !rect || !button->IsInteractable()) return std::nullopt;
  const eng::UiRect screen = rect->screenRect();
  if (screen.empty()) return std::nullopt;
  return screen.center();
}

// The shown nail-outline guide: its ribbon, projected.
std::vector<glm::vec2> OutlineOnScreen(eng::Runtime& rt) {
  for (NailShape shape : NailShapes::All()) {
    eng::GameObject* outline = FindShown(rt, powdering_step::Outline(NailShapes::ModelName(shape)));
    if (!outline) continue;
    auto* renderer = outline->GetComponent<eng::MeshRenderer>();
    if (!renderer || !renderer->mesh) continue;
    std::vector<glm::vec2> points;
    // The ribbon's vertices come in pairs across it: its inner edge is every other one.
    const auto& vertices = renderer->mesh->vertices();
    for (size_t i = 0; i < vertices.size(); i += 2) {
      if (auto p = ProjectToScreen(rt, outline->transform().TransformPoint(vertices[i]))) points.push_back(*p);
    }
    return points;
  }
  return {};
}

// What the shaping bar shows, for the report.
std::string BarText(eng::Runtime& rt) {
  eng::GameObject* panel = FindShown(rt, play_screen::kPowderingPanel);
  eng::Transform* fill = panel ? panel->transform().FindDeep(play_screen::kProgressFiller) : nullptr;
  auto* image = fill ? fill->gameObject()->GetComponent<eng::Image>() : nullptr;
  return image ? " (bar " + std::to_string(static_cast<int>(image->fillAmount * 100.0f)) + "%)" : "";
}

}  // namespace

std::vector<glm::vec2> PowderingBot::NailOutlineOnScreen(eng::Runtime& rt) { return OutlineOnScreen(rt); }

void PowderingBot::Begin(eng::Runtime& rt) {
  mStage = Stage::Choosing;
  mWaitFrames = 0;
  mTriedLocked = false;
  // Now and then a glowing powder from the glow tab (after its video).
  mTriedGlow = !BotRandom(rt).Chance(kGlowChance);
  mTargets.clear();
  mTarget = 0;
  ++mPhaseCount;
}

bool PowderingBot::Choose(eng::Runtime& rt, const char* panelName, bool tryLocked) {
  eng::GameObject* panel = FindShown(rt, panelName);
  if (!panel) return false;
  eng::Transform* content = panel->transform().Find(powdering_step::kChoiceContent);
  if (!content) return false;
  if (tryLocked && !mTriedLocked) {
    for (eng::Transform* item : content->children()) {
      eng::Transform* tryButton = item->Find(powdering_step::kTryButton);
      if (auto at = tryButton ? TouchPointOf(tryButton->gameObject()) : std::nullopt) {
        mTriedLocked = true;
        rt.input().synthetic().Tap(*at);
        return true;
      }
    }
  }
  // The requested item, when there is one, comes first.
  for (eng::Transform* item : content->children()) {
    if (item->gameObject()->isDestroying()) continue;
    if (auto at = TouchPointOf(item->gameObject())) {
      rt.input().synthetic().Tap(*at);
      return true;
    }
  }
  return false;
}

bool PowderingBot::ChooseShape(eng::Runtime& rt) {
  eng::GameObject* panel = mNextShape ? FindShown(rt, powdering_step::kNailChoice) : nullptr;
  eng::Transform* content = panel ? panel->transform().Find(powdering_step::kChoiceContent) : nullptr;
  eng::Transform* item = content ? content->Find(ToString(*mNextShape)) : nullptr;
  if (!item || item->gameObject()->isDestroying()) return false;
  eng::Transform* tryButton = item->Find(powdering_step::kTryButton);
  std::optional<glm::vec2> at = tryButton ? TouchPointOf(tryButton->gameObject()) : std::nullopt;
  if (!at) at = TouchPointOf(item->gameObject());
  if (!at) return false;
  mNextShape.reset();
  rt.input().synthetic().Tap(*at);
  return true;
}

bool PowderingBot::OpenGlowTab(eng::Runtime& rt) {
  if (mTriedGlow) return false;
  eng::GameObject* panel = FindShown(rt, powdering_step::kPowderChoice);
  eng::Transform* tab = panel ? panel->transform().FindDeep(powdering_step::kGlowTab) : nullptr;
  auto at = tab ? TouchPointOf(tab->gameObject()) : std::nullopt;
  if (!at) return false;
  mTriedGlow = true;
  rt.input().synthetic().Tap(*at);
  return true;
}

PhaseTurn PowderingBot::Play(eng::Runtime& rt, bool stepsFinishThemselves) {
  if (stepsFinishThemselves) return {true, "the shaped acrylic"};
  if (!rt.input().synthetic().Idle()) return {true, "a touch to land" + BarText(rt)};
  if (mWaitFrames > 0) {
    --mWaitFrames;
    return {true, "the screen to settle"};
  }
  if (mStage == Stage::Choosing) {
    // Every other powdering (the first included) the bot tries a locked item through its video.
    const bool tryLocked = mPhaseCount % 2 == 1 && mTriedGlow;
    if (OpenGlowTab(rt)) {
      mWaitFrames = 20;
      return {true, "the glow tab's video"};
    }
    if (ChooseShape(rt) || Choose(rt, powdering_step::kNailChoice, tryLocked) || Choose(rt, powdering_step::kPowderChoice, tryLocked)) {
      mWaitFrames = 20;
      return {true, "the choice to be taken"};
    }
    if (FindShown(rt, powdering_step::kAvoidTouch)) return {true, "the bead to be laid"};
    if (OutlineOnScreen(rt).empty() || !FindShown(rt, powdering_step::kBrush)) return {true, "the nail outline"};
    mStage = Stage::Probing;
  }
  return Brush(rt);
}

void PowderingBot::PlanStrokes(eng::Runtime& rt) {
  // The finger takes the brush where it shows and sweeps rows over the nail's outline, a little
  // wider and taller than it (the brush hangs above the nail, and the holder keeps it over the
  // nail), there and back.
  const std::vector<glm::vec2> outline = OutlineOnScreen(rt);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec2& p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 centre = (lo + hi) * 0.5f;
  const glm::vec2 half = (hi - lo) * kSweepMargin * 0.5f;
  mTargets.clear();
  mTarget = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r <= kRows; ++r) {
      const float y = (static_cast<float>(pass == 0 ? r : kRows - r) / kRows * 2.0f - 1.0f) * half.y;
      const float x = (r % 2 == 0 ? -1.0f : 1.0f) * half.x;
      mTargets.push_back(centre + glm::vec2(x, y));
      mTargets.push_back(centre + glm::vec2(-x, y));
    }
  }
  eng::GameObject* rig = FindShown(rt, powdering_step::kBrushRig);
  eng::Transform* bristles = rig ? rig->transform().FindDeep(powdering_step::kBristles) : nullptr;
  const auto brush = bristles ? ProjectToScreen(rt, bristles->position()) : std::nullopt;
  mFinger = brush ? *brush : centre;
}

PhaseTurn PowderingBot::Brush(eng::Runtime& rt) {
  eng::SyntheticInput& touch = rt.input().synthetic();
  if (FindShown(rt, play_screen::kEndMessage)) {
    // The nail is done: lift the finger before the next phase.
    if (rt.input().GetMouseButton(0)) touch.Release();
    return {true, "the next phase"};
  }
  if (mStage == Stage::Probing) {
    PlanStrokes(rt);
    touch.Press(mFinger);
    mStage = Stage::Shaping;
    return {true, "the brush to touch the bead"};
  }
  if (mTarget >= mTargets.size()) mTarget = 0;  // another round until the step ends
  const glm::vec2 miss = mTargets[mTarget] - mFinger;
  const float reach = kFingerStepPixels * kStrokeFrames;
  if (glm::length(miss) <= reach) {
    mFinger = mTargets[mTarget++];
  } else {
    mFinger += glm::normalize(miss) * reach;
  }
  touch.DragTo(mFinger, kStrokeFrames);
  return {true, "the acrylic to cover the outline" + BarText(rt)};
}

}  // namespace bot

namespace bot {

DraggedTool PowderingBot::Dragged(eng::Runtime& rt) {
  eng::GameObject* rig = FindShown(rt, powdering_step::kBrushRig);
  return {rig ? rig->transform().FindDeep(powdering_step::kBristles) : nullptr, "acrylic brush"};
}

}  // namespace bot
