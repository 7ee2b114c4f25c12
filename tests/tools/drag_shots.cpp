// Pictures of every dragged tool in the window, before and after a finger's drag right and a
// drag down: the player bot plays levels, and the first time each tool is free to drag the
// finger takes it over for the pictures (TOOL_hint as the step shows itself before any touch,
// TOOL_right_before, TOOL_right_after, TOOL_down_before, TOOL_down_after). The bot keeps its
// finger down through the acrylic shaping: it is lifted for the pictures and put back. Each
// line printed says how far the tool's picture moved.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "bot/AutoPlayer.h"
#include "bot/DecorationBot.h"
#include "bot/PaintingBot.h"
#include "bot/PowderingBot.h"
#include "bot/SandingBot.h"
#include "bot/ScreenReader.h"
#include "decoration/Accessory.h"
#include "decoration/StencilBrushPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/InputManager.h"
#include "services/ServicesSettings.h"
#include "tests/tools/GameInWindow.h"
#include "tests/tools/ShotWindow.h"

namespace {

constexpr float kReach = 120.0f;  // pixels of the finger's drag

std::string FileName(const std::string& tool) {
  std::string name;
  for (char c : tool) name += c == ' ' ? '_' : c;
  return name;
}

// The stencil brush once it has come down over the nail, before its stroke has begun.
bool StrokeAhead(eng::Runtime& rt) {
  eng::GameObject* rig = bot::FindShown(rt, "StencilBrushRig");
  auto* brush = rig ? rig->GetComponentInChildren<StencilBrushPainter>() : nullptr;
  return brush && brush->_animatorDelayTimer < 0.0f && brush->_stencilProgress == 0.0f;
}

bool FreeToDrag(eng::Runtime& rt, const bot::DraggedTool& tool) {
  if (!tool.point || !rt.input().synthetic().Idle()) return false;
  // Only the shaping bot's finger may be down here: it is lifted for the pictures.
  if (rt.input().GetMouseButton(0) && tool.name != "acrylic brush") return false;
  if (!bot::ProjectToScreen(rt, tool.point->position())) return false;
  InputManager* input = InputManager::inst();
  const bool ready = input && input->IS_READY_TO_MOVE;
  if ((tool.name == "sanding machine" || tool.name == "acrylic brush") && !ready) return false;
  if (tool.name == "marble needle" && !bot::ButtonTouchPoint(rt, "FinishStiringButton")) return false;
  if (tool.name == "polish brush" && !bot::ButtonTouchPoint(rt, "btn_finish")) return false;
  if (tool.name == "acrylic brush" && bot::FindShown(rt, "EndMessage")) return false;
  if (tool.name == "stencil brush" && !StrokeAhead(rt)) return false;
  if (tool.name == "accessory") {
    auto* jewel = tool.point->gameObject()->GetComponent<Accessory>();
    if (!jewel || jewel->isTargetFound || jewel->isPlaced) return false;
  }
  return !(tool.name == "stripe tool" && bot::FindShown(rt, "ColorCanvas"));
}

// Presses on the tool (the polish brush: on the nail), rests, drags by `by`, and keeps the
// finger down for the picture; then lifts.
void DragAndShoot(shots::Shooter& s, const bot::DraggedTool& tool, glm::vec2 by, const std::string& stem) {
  eng::Runtime& rt = s.rt;
  auto at = bot::ProjectToScreen(rt, tool.point->position());
  if (!at) return;
  glm::vec2 from = *at;
  if (tool.name == "polish brush") {
    eng::GameObject* track = bot::FindShown(rt, "PaintingTrack");
    if (auto nail = track ? bot::ProjectToScreen(rt, track->transform().TransformPoint({0.0f, 0.0f, 3.5f})) : std::nullopt) from = *nail;
  }
  eng::SyntheticInput& touch = rt.input().synthetic();
  touch.Press(from);
  touch.DragTo(from + glm::normalize(by) * 8.0f, 30);
  s.Until([&] { return touch.Idle(); }, 200);
  const auto before = bot::ProjectToScreen(rt, tool.point->position());
  s.Save(stem + "before");
  touch.DragTo(from + by, 20);
  touch.DragTo(from + by * 1.05f, 15);
  s.Until([&] { return touch.Idle(); }, 200);
  const auto after = bot::ProjectToScreen(rt, tool.point->position());
  s.Save(stem + "after");
  touch.Release();
  touch.Wait(10);
  s.Until([&] { return touch.Idle(); }, 200);
  if (before && after) {
    std::printf("%s: finger (%.0f, %.0f), tool (%.0f, %.0f)\n", stem.c_str(), by.x, by.y, after->x - before->x,
                after->y - before->y);
  } else {
    std::printf("%s: the tool left the view\n", stem.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: drag_shots OUT_DIR DATA_DIR [LEVELS] [layered]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  eng::Runtime rt(shots::GameWindowSettings(argv[2], eng::RuntimeSettings{}.seed));
  // "layered": master-class customers, with the stripe tool and the reveal.
  if (argc > 4 && std::string(argv[4]) == "layered") ServicesSettings::Current().remoteConfig["layered_nails"] = "1";
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  shots::Shooter s{rt, *platform, out};
  shots::StartSilentGame(rt);
  bot::AutoPlayer player(rt, argc > 3 ? std::atoi(argv[3]) : 2, false, std::cout);
  bot::SandingBot sanding;
  bot::PowderingBot powdering;
  bot::DecorationBot decoration;
  bot::PaintingBot painting;
  bot::PhaseBot* phases[] = {&sanding, &powdering, &decoration, &painting};
  std::set<std::string> shot;
  s.draw = false;
  for (long frame = 0; frame < 60L * 60 * 30 && !player.done(); ++frame) {
    s.Frames(1);
    for (bot::PhaseBot* phase : phases) {
      const bot::DraggedTool tool = phase->Dragged(rt);
      if (tool.name.empty() || shot.count(tool.name) || !FreeToDrag(rt, tool)) continue;
      shot.insert(tool.name);
      s.draw = true;
      const std::string stem = FileName(tool.name);
      eng::SyntheticInput& touch = rt.input().synthetic();
      const bool botFingerDown = rt.input().GetMouseButton(0);
      const glm::vec2 botFinger = rt.input().mousePosition();
      if (botFingerDown) {
        touch.Release();
        touch.Wait(10);
        s.Until([&] { return touch.Idle(); }, 200);
      }
      s.Frames(2);
      s.Save(stem + "_hint");
      DragAndShoot(s, tool, {kReach, 0.0f}, stem + "_right_");
      DragAndShoot(s, tool, {0.0f, -kReach}, stem + "_down_");
      if (botFingerDown) {
        touch.Press(botFinger);
        s.Until([&] { return touch.Idle(); }, 200);
      }
      s.draw = false;
    }
    if (player.Tick()) break;
  }
  return 0;
}
