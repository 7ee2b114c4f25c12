// The marble dip as the player sees it: the bot plays a level through touches, taking the marble
// way; at the dip one quarter of the bowl, as the bowl camera shows it, holds red paint and the
// rest clean water. After the dip the worked nail, as its close view shows it, must carry the red
// in the same quarter of the screen: what was at the bowl's bottom right is at the nail's bottom
// right. Both pictures are found by projecting the real meshes through the real cameras.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "bot/AutoPlayer.h"
#include "bot/DecorationBot.h"
#include "content/GameContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "marble/DippingController.h"
#include "marble/MarblePaintableNailView.h"
#include "marble/MarblePaintingController.h"
#include "progress/Progress.h"
#include "tests/design_gl/GameRunTest.h"

namespace {

const eng::Color kRed{0.9f, 0.05f, 0.05f, 1.0f};

// Where a mesh's points land on the screen, with the picture coordinates each carries.
struct ScreenPoint {
  glm::vec2 screen;
  glm::vec2 uv;
};

std::vector<ScreenPoint> Project(const eng::Mesh& mesh, const eng::Transform& t, const eng::Camera& camera) {
  std::vector<ScreenPoint> points;
  const auto& vertices = mesh.vertices();
  const auto& uv = mesh.uv();
  for (std::size_t i = 0; i < vertices.size() && i < uv.size(); ++i)
    points.push_back({glm::vec2(camera.WorldToScreenPoint(t.TransformPoint(vertices[i]))), uv[i]});
  return points;
}

std::shared_ptr<eng::Mesh> MeshOf(eng::Renderer& renderer) {
  if (auto* plain = dynamic_cast<eng::MeshRenderer*>(&renderer)) return plain->mesh;
  if (auto* skinned = dynamic_cast<eng::SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh();
  return nullptr;
}

glm::vec2 Centre(const std::vector<ScreenPoint>& points) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& p : points) {
    lo = glm::min(lo, p.screen);
    hi = glm::max(hi, p.screen);
  }
  return (lo + hi) * 0.5f;
}

// Bottom right on the screen (origin bottom-left) of the given centre.
bool BottomRight(glm::vec2 p, glm::vec2 centre) { return p.x > centre.x && p.y < centre.y; }
bool TopLeft(glm::vec2 p, glm::vec2 centre) { return p.x < centre.x && p.y > centre.y; }

bool IsRed(const eng::Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }

eng::Color Sample(const eng::Texture& texture, glm::vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texture.width())), 0, texture.width() - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texture.height())), 0, texture.height() - 1);
  return texture.GetPixel(x, y);
}

template <class T>
T* FindInScene(eng::Runtime& rt) {
  for (eng::GameObject* root : rt.scene().roots())
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

class MarbleDipOrientationTest : public GameRunTest<::testing::Test> {
 protected:
  MarbleDipOrientationTest() : GameRunTest("marble_dip_", false) {}

  std::ostringstream log;
};

TEST_F(MarbleDipOrientationTest, WhatWasAtTheBowlsBottomRightIsAtTheNailsBottomRight) {
  Progress::Instance().SetCurrentLevel(5);
  Progress::Instance().SetIsMarbleAvailable(true);
  InstallGameContent(rt);
  StartGame(rt);
  bot::AutoPlayer player(rt, 1, false, log);
  player.phaseBot<bot::DecorationBot>()->SetNextWay(bot::DecorationBot::Way::Marble);

  int bowlMarked = -1, bowlMarkedTotal = 0;
  bool applied = false;
  MarblePaintingController* controller = nullptr;
  // At the dip the water is still; its picture is painted red in the bowl's bottom-right quarter
  // as the bowl camera shows it.
  const auto marking = MarblePaintingController::StepStarted.Add([&](MarblePaintingSubState s) {
    if (s != MarblePaintingSubState::Dipping) return;
    controller = FindInScene<MarblePaintingController>(rt);
    eng::Camera* camera = eng::Camera::main();
    eng::Renderer* surface = controller ? controller->surfaceRenderer : nullptr;
    const std::shared_ptr<eng::Mesh> disc = surface ? MeshOf(*surface) : nullptr;
    if (!camera || !disc || !controller->config || !controller->config->waterSurfaceTexture) return;
    const auto points = Project(*disc, surface->gameObject()->transform(), *camera);
    const glm::vec2 centre = Centre(points);
    // The picture's quarter that lies at the bottom right on the screen.
    glm::vec2 uvSum(0.0f);
    int n = 0;
    for (const auto& p : points)
      if (BottomRight(p.screen, centre)) uvSum += p.uv, ++n;
    if (n == 0) return;
    const glm::vec2 side = glm::sign(uvSum / static_cast<float>(n) - glm::vec2(0.5f));
    eng::Texture& water = *controller->config->waterSurfaceTexture;
    for (int y = 0; y < water.height(); ++y)
      for (int x = 0; x < water.width(); ++x) {
        const glm::vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(water.width()) - 0.5f,
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(water.height()) - 0.5f);
        const bool marked = uv.x * side.x > 0.0f && uv.y * side.y > 0.0f;
        water.SetPixel(x, y, marked ? kRed : controller->config->initialColor);
      }
    water.MarkChanged();
    // The red shows in the bowl's bottom-right quarter on the screen, and only there.
    bowlMarked = 0;
    for (const auto& p : points) {
      if (!IsRed(Sample(water, p.uv))) continue;
      ++bowlMarkedTotal;
      bowlMarked += BottomRight(p.screen, centre) ? 1 : 0;
    }
  });
  // The level is held at the worked nail once the pattern is on, as the close view shows it
  // before the phase moves on.
  const auto holding = DippingController::ApplyRequested.Add([&] {
    applied = true;
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    if (auto* play = root ? root->GetComponent<GameplayState>() : nullptr)
      MarblePaintingController::MarblePaintingStepFinished.RemoveAll(play->mPlayPhasesControl);
  });
  // The handlers see this test's locals: they go when it ends, whatever it finds.
  struct Drop {
    eng::HandlerId a, b;
    ~Drop() {
      MarblePaintingController::StepStarted.Remove(a);
      DippingController::ApplyRequested.Remove(b);
    }
  } drop{marking, holding};
  int framesAfter = 0;
  bool started = false;
  for (long frame = 0; frame < 60L * 60 * 6 && framesAfter < 90; ++frame) {
    rt.Frame(1.0f / 60.0f);
    if (applied) {
      ++framesAfter;  // the dip is over: the camera comes back on the worked nail
      continue;
    }
    eng::GameObject* root = rt.scenes().Find("GameFlow");
    auto* flow = root ? root->GetComponent<GameFlow>() : nullptr;
    if (!flow || !root->GetComponent<GameplayState>()) continue;
    if (!started) {
      if (!flow->CurrentState()) continue;
      started = true;
      flow->_SwitchState(GameState::Play);
      continue;
    }
    if (player.Tick()) break;
  }
  ASSERT_TRUE(applied) << "the bot never dipped\n" << log.str();
  ASSERT_GE(bowlMarked, 0) << "no bowl surface in view at the dip";
  EXPECT_GT(bowlMarkedTotal, 0);
  // The bowl is seen at a slant, so the quarter's edges lean a little on the screen.
  EXPECT_GE(bowlMarked, bowlMarkedTotal * 3 / 4) << "the marked quarter is not the bowl's bottom right on screen";

  // The worked nail in its close view.
  MarblePaintableNailView* view = nullptr;
  for (eng::GameObject* root : rt.scene().roots())
    for (auto* v : root->GetComponentsInChildren<MarblePaintableNailView>(true))
      if (v->_renderer && v->_renderer->sharedMaterial() && v->_renderer->sharedMaterial()->GetTexture("_DetailAlbedoMap"))
        view = v;
  ASSERT_NE(view, nullptr) << "no nail wears the pattern";
  eng::Renderer* nail = view->_renderer;
  const std::shared_ptr<eng::Mesh> nailMesh = MeshOf(*nail);
  ASSERT_NE(nailMesh, nullptr);
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto material = nail->sharedMaterial();
  const auto pattern = material->GetTexture("_DetailAlbedoMap");
  const glm::vec2 scale = material->GetTextureScale("_DetailAlbedoMap");
  const glm::vec2 offset = material->GetTextureOffset("_DetailAlbedoMap");
  const auto points = Project(*nailMesh, nail->gameObject()->transform(), *camera);
  const glm::vec2 centre = Centre(points);
  int bottomRight = 0, bottomRightRed = 0, topLeft = 0, topLeftRed = 0;
  for (const auto& p : points) {
    const bool red = IsRed(Sample(*pattern, p.uv * scale + offset));
    if (BottomRight(p.screen, centre)) ++bottomRight, bottomRightRed += red ? 1 : 0;
    if (TopLeft(p.screen, centre)) ++topLeft, topLeftRed += red ? 1 : 0;
  }
  ASSERT_GT(bottomRight, 0);
  ASSERT_GT(topLeft, 0);
  std::ostringstream shares;
  shares << "red at the nail's bottom right " << bottomRightRed << "/" << bottomRight << ", top left " << topLeftRed << "/"
         << topLeft;
  EXPECT_GT(bottomRightRed * 2, bottomRight) << shares.str();
  EXPECT_LT(topLeftRed * 10, topLeft) << shares.str();
}

}  // namespace
