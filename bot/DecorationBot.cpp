#include "bot/DecorationBot.h"

#include <optional>

#include "bot/ScreenReader.h"
#include "decoration/DecorationNames.h"
#include "decoration/StencilBrushPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "marble/MarbleNames.h"

namespace bot {
namespace {

// A stroke down the screen: from a little above the middle to the lower third, in pixels of a
// 960-pixel-high screen (scaled to the real height). The brush needs 40 % of the screen height.
constexpr float kStrokeFrom = 0.62f;
constexpr float kStrokeTo = 0.14f;
constexpr int kStrokeFrames = 36;
constexpr int kSettleFrames = 30;

glm::vec2 ScreenSize(eng::Runtime& rt) {
  return {static_cast<float>(rt.input().screenWidth()), static_cast<float>(rt.input().screenHeight())};
}

// The first shown child of `listName` whose name starts with `prefix` and is not `except`.
eng::GameObject* ShownEntry(eng::Runtime& rt, const char* listName, const std::string& except) {
  eng::GameObject* list = FindShown(rt, listName);
  if (!list) return nullptr;
  for (eng::Transform* child : list->transform().children()) {
    eng::GameObject* entry = child->gameObject();
    if (!entry->activeInHierarchy() || entry->isDestroying() || entry->name() == except) continue;
    return entry;
  }
  return nullptr;
}

// The shown jewel waiting beside the nail, if any.
eng::GameObject* ShownJewel(eng::Runtime& rt) {
  for (const char* kind : {decoration_set::kNormal, decoration_set::kVip}) {
    eng::GameObject* root = FindShown(rt, decoration_set::kAccessories);
    eng::Transform* list = root ? root->transform().Find(kind) : nullptr;
    if (!list) continue;
    for (eng::Transform* jewel : list->children()) {
      if (jewel->gameObject()->activeInHierarchy()) return jewel->gameObject();
    }
  }
  return nullptr;
}

}  // namespace

const char* DecorationBot::WayName(Way way) {
  switch (way) {
    case Way::PatternedStencil: return "patterned stencil";
    case Way::Jewel: return "jewel";
    case Way::PlainStencil: return "plain stencil";
    case Way::SkippedStencil: return "skipped stencil";
    case Way::JewelWithoutPolish: return "jewel without polish";
    case Way::Marble: return "marble";
    case Way::FreePainting: return "free painting";
  }
  return "";
}

void DecorationBot::Begin(eng::Runtime&) {
  mWay = static_cast<Way>(mNextWay % kWays);
  mChosen = false;
  mPatternPicked = false;
  mWaitFrames = 0;
}

bool DecorationBot::Tap(eng::Runtime& rt, const std::string& name) {
  std::optional<glm::vec2> at = ButtonTouchPoint(rt, name);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  mWaitFrames = kSettleFrames;
  return true;
}

bool DecorationBot::ChooseFromLists(eng::Runtime& rt) {
  const bool jewelWay = mWay == Way::Jewel || mWay == Way::JewelWithoutPolish;
  if (FindShown(rt, decoration_choices::kWays)) {
    // Free painting shows only under its flag, marble only once its button is there; without
    // them the bot takes a stencil.
    const bool marble = mWay == Way::Marble && mMarble.Start(rt);
    const bool freePainting = mWay == Way::FreePainting && Tap(rt, decoration_choices::kFreePainting);
    if (!marble && !freePainting && !Tap(rt, jewelWay ? decoration_choices::kAccessories : decoration_choices::kStencil)) return false;
    // The way is taken: the next decoration takes the next one.
    mChosen = true;
    mNextWay = (mNextWay + 1) % kWays;
    return true;
  }
  if (!mChosen && FindShown(rt, decoration_choices::kFrame)) {
    // The game chose for the player (the very first level takes the jewel): this way waits.
    mChosen = true;
    mWay = Way::Jewel;
  }
  if (FindShown(rt, decoration_choices::kPatternPanel)) {
    if (mWay == Way::PatternedStencil && !mPatternPicked) {
      if (eng::GameObject* entry = ShownEntry(rt, decoration_choices::kPatternList, decoration_choices::PatternEntry(0))) {
        mPatternPicked = Tap(rt, entry->name());
        return mPatternPicked;
      }
    }
    return Tap(rt, decoration_choices::kNext);
  }
  if (FindShown(rt, decoration_choices::kColorPanel)) {
    const bool skip = mWay == Way::SkippedStencil || mWay == Way::JewelWithoutPolish;
    return Tap(rt, decoration_choices::ColorEntry(skip ? 0 : 1));
  }
  for (const char* list : {decoration_choices::kNormalAccessoryList, decoration_choices::kVipAccessoryList}) {
    if (eng::GameObject* entry = ShownEntry(rt, list, "")) return Tap(rt, entry->name());
  }
  return false;
}

// The brush stroke and, with a pattern, the peel: both are drags down the screen.
bool DecorationBot::Stroke(eng::Runtime& rt) {
  eng::GameObject* rig = FindShown(rt, decoration_set::kStencilBrushRig);
  if (!rig) return false;
  // As a person would, the bot waits for the brush to come down over the nail before it strokes.
  auto* brush = rig->GetComponentInChildren<StencilBrushPainter>();
  if (brush && brush->_animatorDelayTimer >= 0.0f && !brush->_stencilDone) return true;
  const glm::vec2 size = ScreenSize(rt);
  const glm::vec2 from{size.x * 0.5f, size.y * kStrokeFrom}, to{size.x * 0.5f, size.y * kStrokeTo};
  rt.input().synthetic().Drag({from, to}, kStrokeFrames);
  mWaitFrames = kSettleFrames;
  return true;
}

bool DecorationBot::PlaceJewel(eng::Runtime& rt) {
  eng::GameObject* jewel = ShownJewel(rt);
  eng::GameObject* frame = FindShown(rt, decoration_set::kNailFrame);
  if (!jewel || !frame) return false;
  eng::Transform* targets = frame->transform().Find(decoration_set::kAccessoryTargets);
  eng::GameObject* zone = nullptr;
  for (eng::Transform* t : targets ? targets->children() : std::vector<eng::Transform*>{}) {
    if (t->gameObject()->activeInHierarchy()) zone = t->gameObject();
  }
  if (!zone) return false;
  // The middle of the nail: the zone's slots sit there.
  eng::Transform* slots = zone->transform().Find(decoration_set::kNormal);
  const glm::vec3 nail = slots && slots->childCount() > 0 ? slots->GetChild(0)->position() : zone->transform().position();
  std::optional<glm::vec2> from = ProjectToScreen(rt, jewel->transform().position());
  std::optional<glm::vec2> to = ProjectToScreen(rt, nail);
  if (!from || !to) return false;
  rt.input().synthetic().Drag({*from, *from, *to, *to}, 12);
  mWaitFrames = kSettleFrames * 2;
  return true;
}

PhaseTurn DecorationBot::Play(eng::Runtime& rt, bool stepsFinishThemselves) {
  if (stepsFinishThemselves) return {true, "the finished design"};
  if (!rt.input().synthetic().Idle()) return {true, "a touch to land"};
  if (mWaitFrames > 0) {
    --mWaitFrames;
    return {true, "the screen to settle"};
  }
  const std::string way = std::string(" (") + WayName(mWay) + ")";
  PhaseTurn marble;
  // The marble bot takes over once the way is chosen on the choice panel (which also moves the
  // bot's turn on to the next way).
  if (mWay == Way::Marble && mChosen && mMarble.Play(rt, marble)) return marble;
  if (ChooseFromLists(rt)) return {true, "the decoration screen to answer" + way};
  if (PlaceJewel(rt)) return {true, "the jewel to land on the nail" + way};
  if (Stroke(rt)) return {true, "the polish stroke or the peel" + way};
  return {true, "the decoration to finish" + way};
}

}  // namespace bot

namespace bot {

DraggedTool DecorationBot::Dragged(eng::Runtime& rt) {
  if (eng::GameObject* needle = FindShown(rt, marble_set::kNeedleHolder)) return {&needle->transform(), "marble needle"};
  if (eng::GameObject* rig = FindShown(rt, decoration_set::kStencilBrushRig)) return {rig->transform().FindDeep(decoration_set::kBrushTip), "stencil brush"};
  if (eng::GameObject* jewel = ShownJewel(rt)) return {&jewel->transform(), "accessory"};
  return {};
}

}  // namespace bot
