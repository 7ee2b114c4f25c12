// Every tool a finger drags, in the real game with its real cameras and the real input path:
// the player bot plays levels until the tool is in use, then a finger drags right, left, up and
// down on screen and the tool's picture must go the same way, at least half as far and within
// 30 degrees, and stay inside the view, also when the finger runs far past the work area. A tool
// that runs on a track one way only (the blur brush and the stripe tool up the nail, the reveal
// tool back down it, the stencil brush down it) goes along with the finger that way and never
// against it the other ways. The jewel snaps onto the nail when it touches it, so its drags are
// made in the open space beside the nail, where it must stay under the finger.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "bot/AutoPlayer.h"
#include "bot/DecorationBot.h"
#include "bot/PaintingBot.h"
#include "bot/PowderingBot.h"
#include "bot/SandingBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "decoration/Accessory.h"
#include "decoration/StencilBrushPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "framework/InputManager.h"
#include "progress/Progress.h"
#include "services/LocalPublisherSdk.h"
#include "services/PublisherSdk.h"
#include "services/ServicesSettings.h"
#include "tests/TestNames.h"

namespace {

enum Way { kRight, kLeft, kUp, kDown, kWays };
constexpr const char* kWayNames[kWays] = {"right", "left", "up", "down"};
const glm::vec2 kWayVectors[kWays] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // screen, y up

// The finger's reach on a 960-pixel-high screen, and its far run past the work area.
constexpr float kReach = 80.0f;
constexpr float kFling = 900.0f;
constexpr int kDragFrames = 20;
constexpr float kCreep = 24.0f;
// Frames the finger rests after its move before the tool is looked at: a tool may trail a little.
constexpr int kSettleFrames = 20;

struct ToolRow {
  const char* tool;  // as the bot names it
  unsigned follows;  // bit per way that the tool goes along with the finger
  bool centreFirst;  // a free tool is first dragged back the other way, so it has room to go
  int holdFrames;    // frames the finger rests before moving (the needle goes into the water,
                     // the stencil brush presses onto the nail)
  bool creepFirst;   // the finger creeps a little where it would rest: the polish brush paints
                     // only under a moving finger and flies back to its rest when it stops
  bool flung;        // also dragged far past its work area
  glm::vec2 openSpace{0.0f};  // a drag first (pixels of a 960-pixel-high screen) to room to move
};

constexpr unsigned kAll = 0xF;

const ToolRow kRows[] = {
    {"sanding machine", kAll, true, 3, false, true},
    {"acrylic brush", kAll, true, 3, false, true},
    {"marble needle", kAll, true, 30, false, true},
    {"polish brush", kAll, false, 40, true, false},
    {"blur brush", 1u << kUp, false, 3, false, false},
    {"stripe tool", 1u << kUp, false, 3, false, false},
    {"reveal tool", 1u << kDown, false, 3, false, false},
    {"stencil brush", 1u << kDown, false, 30, false, false},
    // The jewel snaps onto the nail once it touches it: it is first carried down from its place
    // beside the nail to the open space over the next finger, so that no drag reaches the nail.
    {"accessory", kAll, true, 3, false, true, {0.0f, -360.0f}},
};

void PrintTo(const ToolRow& row, std::ostream* os) { *os << row.tool; }

struct Probe {
  glm::vec2 move[kWays]{};
  bool seen[kWays]{};
  bool insideView = true;
  float reach = kReach;  // the finger's reach in pixels of the screen played on
  std::string where;  // what left the view, for the report
  std::string spoiled;  // a drag that ended the tool's free run (the jewel met the nail)
};

class Player {
 public:
  explicit Player(bool layered, const std::filesystem::path& dataDir) : rt(Settings(dataDir)) {
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
    if (layered) ServicesSettings::Current().remoteConfig["layered_nails"] = "1";
  }
  ~Player() {
    ServicesSettings::Current().remoteConfig.erase("layered_nails");
    PublisherSdk::Install(nullptr);
  }
  static eng::RuntimeSettings Settings(const std::filesystem::path& dataDir) {
    eng::RuntimeSettings s;
    s.dataDir = dataDir;
    s.logToStderr = false;
    return s;
  }

  // Plays `levels` levels, probing each tool of the table the first time it is free to drag.
  void Play(int levels, std::map<std::string, Probe>& probes) {
    bot::AutoPlayer player(rt, levels, false, out);
    InstallGameContent(rt);
    StartGame(rt);
    rt.RunUntil(
        [&] {
          if (std::optional<bot::DraggedTool> tool = FreeTool(); tool && !probes.count(tool->name)) {
            probes[tool->name] = ProbeTool(*tool);
          }
          return player.Tick();
        },
        levels * 400.0f);
  }

  std::ostringstream out;
  eng::Runtime rt;

 private:
  // The row's tool when it is in use and the bot's finger is up between two touches.
  std::optional<bot::DraggedTool> FreeTool() {
    eng::Input& input = rt.input();
    // The powdering bot keeps its finger down through all the shaping: between two of its moves
    // the probe lifts it and puts it back afterwards.
    if (!input.synthetic().Idle()) return std::nullopt;
    InputManager* manager = InputManager::inst();
    const bool toolsTakeTouches = manager && manager->IS_READY_TO_MOVE;
    for (bot::PhaseBot* phase : phases) {
      bot::DraggedTool tool = phase->Dragged(rt);
      if (!tool.point || !bot::ProjectToScreen(rt, tool.point->position())) continue;
      if (tool.name == "sanding machine" && !toolsTakeTouches) continue;
      if (tool.name == "acrylic brush" && (!toolsTakeTouches || bot::FindShown(rt, "EndMessage"))) continue;
      if (tool.name == "marble needle" && !bot::ButtonTouchPoint(rt, "FinishStiringButton")) continue;
      if (tool.name == "polish brush" && !bot::ButtonTouchPoint(rt, "btn_finish")) continue;
      if (tool.name == "stripe tool" && bot::FindShown(rt, "ColorCanvas")) continue;
      // The stencil brush once it has come in, before its stroke has begun.
      if (tool.name == "stencil brush" && !StrokeAhead()) continue;
      if (tool.name == "accessory" && !JewelWaiting(*tool.point)) continue;
      return tool;
    }
    return std::nullopt;
  }

  bool StrokeAhead() {
    eng::GameObject* rig = bot::FindShown(rt, "StencilBrushRig");
    auto* brush = rig ? rig->GetComponentInChildren<StencilBrushPainter>() : nullptr;
    return brush && brush->_animatorDelayTimer < 0.0f && brush->_stencilProgress == 0.0f;
  }

  // The jewel beside the nail, not yet carried onto it.
  static bool JewelWaiting(eng::Transform& jewel) {
    auto* accessory = jewel.gameObject()->GetComponent<Accessory>();
    return accessory && !accessory->isTargetFound && !accessory->isPlaced;
  }

  const ToolRow* RowOf(const std::string& name) const {
    for (const ToolRow& row : kRows) {
      if (name == row.tool) return &row;
    }
    return nullptr;
  }

  std::optional<glm::vec2> OnScreen(const bot::DraggedTool& tool) {
    eng::GameObject* object = tool.point ? tool.point->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    return bot::ProjectToScreen(rt, tool.point->position());
  }

  // Where the finger goes down: on the tool, or on the nail for the polish brush, which flies
  // to the painted point.
  glm::vec2 TouchPoint(const bot::DraggedTool& tool, glm::vec2 at) {
    if (tool.name != "polish brush") return at;
    eng::GameObject* track = bot::FindShown(rt, "PaintingTrack");
    auto nail = track ? bot::ProjectToScreen(rt, track->transform().TransformPoint({0.0f, 0.0f, 3.5f})) : std::nullopt;
    return nail ? *nail : at;
  }

  void Drag(glm::vec2 from, glm::vec2 by, int hold) {
    eng::SyntheticInput& touch = rt.input().synthetic();
    touch.Press(from);
    touch.Wait(hold);
    touch.DragTo(from + by, kDragFrames);
    RunInput();
  }
  void Lift() {
    rt.input().synthetic().Release();
    rt.input().synthetic().Wait(10);
    RunInput();
  }
  void RunInput() {
    for (int i = 0; i < 400 && !rt.input().synthetic().Idle(); ++i) rt.Frame(1.0f / 60.0f);
  }

  Probe ProbeTool(const bot::DraggedTool& tool) {
    Probe probe;
    const ToolRow* row = RowOf(tool.name);
    if (!row) return probe;
    const std::optional<glm::vec2> botFinger =
        rt.input().GetMouseButton(0) ? std::optional<glm::vec2>(rt.input().mousePosition()) : std::nullopt;
    if (botFinger) Lift();
    Measure(tool, *row, probe);
    if (botFinger) {
      rt.input().synthetic().Press(*botFinger);
      RunInput();
    }
    return probe;
  }

  void Measure(const bot::DraggedTool& tool, const ToolRow& rowRef, Probe& probe) {
    const ToolRow* row = &rowRef;
    const float scale = static_cast<float>(rt.input().screenHeight()) / 960.0f;
    probe.reach = kReach * scale;
    if (row->openSpace != glm::vec2(0.0f)) {
      if (auto at = OnScreen(tool)) Drag(*at, row->openSpace * scale, row->holdFrames);
      Lift();
    }
    for (int way = 0; way < kWays; ++way) {
      const glm::vec2 dir = kWayVectors[way];
      auto at = OnScreen(tool);
      if (!at) break;
      if (row->centreFirst) {
        Drag(TouchPoint(tool, *at), -dir * kReach * scale, row->holdFrames);
        Lift();
        at = OnScreen(tool);
        if (!at) break;
      }
      glm::vec2 from = TouchPoint(tool, *at);
      eng::SyntheticInput& touch = rt.input().synthetic();
      touch.Press(from);
      if (row->creepFirst) {
        from += dir * kCreep * scale;
        touch.DragTo(from, row->holdFrames);
      } else {
        touch.Wait(row->holdFrames);
      }
      RunInput();
      const auto before = OnScreen(tool);
      const glm::vec2 to = from + dir * kReach * scale;
      touch.DragTo(to, kDragFrames);
      if (row->creepFirst) {
        touch.DragTo(to + dir * kCreep * scale, kSettleFrames);
      } else {
        touch.Wait(kSettleFrames);
      }
      RunInput();
      const auto after = OnScreen(tool);
      Lift();
      if (!before || !after) {
        probe.insideView = false;
        probe.where = std::string("after the drag ") + kWayNames[way];
        break;
      }
      probe.move[way] = *after - *before;
      probe.seen[way] = true;
      if (tool.name == "accessory" && !JewelWaiting(*tool.point)) {
        probe.spoiled = std::string("the jewel met the nail in the drag ") + kWayNames[way];
        break;
      }
    }
    if (row->flung && probe.insideView) {
      for (glm::vec2 far : {glm::vec2(kFling, -kFling), glm::vec2(-kFling, kFling)}) {
        auto at = OnScreen(tool);
        if (!at) break;
        Drag(*at, far * scale, row->holdFrames);
        const bool inside = OnScreen(tool).has_value();
        Lift();
        if (!inside) {
          probe.insideView = false;
          probe.where = "after a drag far past the work area";
        }
      }
    }
  }

  bot::SandingBot sanding;
  bot::PowderingBot powdering;
  bot::DecorationBot decoration;
  bot::PaintingBot painting;
  bot::PhaseBot* phases[4] = {&sanding, &powdering, &decoration, &painting};
};

// Two runs of the bot: plain levels (with the sanding machine, jewels, marble and VIP painting)
// and with master-class customers (stripes and the reveal).
class ToolsFollowTheFinger : public ::testing::TestWithParam<ToolRow> {
 protected:
  static void SetUpTestSuite() {
    for (bool layered : {false, true}) {
      const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                        ("tools_follow_" + std::to_string(::getpid()) + (layered ? "_layered" : ""));
      std::filesystem::remove_all(dir);
      {
        Player player(layered, dir);
        player.Play(layered ? 6 : 10, probes_);
        log_ += player.out.str();
      }
      std::filesystem::remove_all(dir);
    }
  }
  static inline std::map<std::string, Probe> probes_;
  static inline std::string log_;
};

TEST_P(ToolsFollowTheFinger, TheToolGoesTheFingersWayAndStaysInView) {
  const ToolRow& row = GetParam();
  auto it = probes_.find(row.tool);
  ASSERT_NE(it, probes_.end()) << row.tool << " was never free to drag in the bot's levels\n" << log_;
  const Probe& probe = it->second;
  EXPECT_TRUE(probe.insideView) << row.tool << " left the view " << probe.where;
  ASSERT_TRUE(probe.spoiled.empty()) << row.tool << ": " << probe.spoiled;
  const float reach = probe.reach;
  for (int way = 0; way < kWays; ++way) {
    SCOPED_TRACE(kWayNames[way]);
    ASSERT_TRUE(probe.seen[way]) << row.tool << ": no drag " << kWayNames[way];
    const glm::vec2 move = probe.move[way];
    const float along = glm::dot(move, kWayVectors[way]);
    if (row.follows & (1u << way)) {
      EXPECT_GE(along, 0.5f * reach) << row.tool << " moved (" << move.x << ", " << move.y << ")";
      const float length = glm::length(move);
      EXPECT_GE(length > 0.0f ? along / length : 0.0f, std::cos(glm::radians(30.0f)))
          << row.tool << " moved (" << move.x << ", " << move.y << ")";
    } else {
      EXPECT_GE(along, -0.1f * reach) << row.tool << " moved against the finger: (" << move.x << ", " << move.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDraggedTool, ToolsFollowTheFinger, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ToolRow>& info) { return TestCaseName(info.param.tool); });

}  // namespace
