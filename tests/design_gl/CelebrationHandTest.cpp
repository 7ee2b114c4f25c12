// The player's design on the customer's whole hand, as the window shows it: the player bot plays a
// level through touches, taking one decoration way, and the celebration's picture (and the
// collection's snapshot cut from it) is compared, nail by nail, with the same hand wearing its
// powder alone. Runs offscreen when there is no display; skipped without GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bot/AutoPlayer.h"
#include "bot/DecorationBot.h"
#include "content/GameContent.h"
#include "decoration/AllFingersPosHandler.h"
#include "decoration/StencilStepHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "level/GameplayState.h"
#include "preparation/PowderStepHandler.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"
#include "services/AbTest.h"
#include "services/ScreenShotHandler.h"
#include "tests/design_gl/GameRunTest.h"

namespace {

using Way = bot::DecorationBot::Way;

struct WayCase {
  const char* name;
  Way way;
  bool masterClass;
};

// A nail's place on the screen: the middle of its outline, in screen pixels (origin bottom-left).
struct NailSpot {
  glm::ivec4 rect;  // x, y, width, height
};

float Distance(const eng::Color& a, const eng::Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The share of pixels of `spot` (in the frame's pixels, offset by `origin`) that differ clearly
// between the two pictures.
float ChangedShare(const eng::Texture& shown, const eng::Texture& bare, const NailSpot& spot, glm::ivec2 origin) {
  int changed = 0, total = 0;
  for (int y = spot.rect.y; y < spot.rect.y + spot.rect.w; ++y) {
    for (int x = spot.rect.x; x < spot.rect.x + spot.rect.z; ++x) {
      const int sx = x - origin.x, sy = y - origin.y;
      if (sx < 0 || sy < 0 || sx >= shown.width() || sy >= shown.height()) continue;
      if (x < 0 || y < 0 || x >= bare.width() || y >= bare.height()) continue;
      ++total;
      if (Distance(shown.GetPixel(sx, sy), bare.GetPixel(x, y)) > 0.05f) ++changed;
    }
  }
  return total > 0 ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
}

class CelebrationHandTest : public GameRunTest<::testing::TestWithParam<WayCase>> {
 protected:
  CelebrationHandTest() : GameRunTest("celebration_", true) {}

  // The bot plays one level from the salon front, decorating the way asked for, until the
  // celebration has the hand in full view. Frames are drawn from the reward phases on, so the
  // snapshot is cut from a real picture.
  bool PlayToTheCelebration(const WayCase& c) {
    Progress::Instance().SetCurrentLevel(5);
    Progress::Instance().SetIsMarbleAvailable(true);
    InstallGameContent(rt);
    StartGame(rt);
    bot::AutoPlayer player(rt, 1, false, log);
    player.phaseBot<bot::DecorationBot>()->SetNextWay(c.way);
    bool shown = false, started = false;
    CelebrationState::HandShown.Add([&] { shown = true; });
    for (long frame = 0; frame < 60L * 60 * 6 && !shown; ++frame) {
      rt.Frame(1.0f / 60.0f);
      eng::GameObject* root = rt.scenes().Find("GameFlow");
      auto* flow = root ? root->GetComponent<GameFlow>() : nullptr;
      play = root ? root->GetComponent<GameplayState>() : nullptr;
      if (!flow || !play) continue;
      if (!started) {
        if (!flow->CurrentState()) continue;
        started = true;
        if (c.masterClass) {
          AbTest::inst()->layerNail = true;
          Progress::Instance().SetIS_VIP_LEVEL(true);
          Progress::Instance().SetIS_LayeredNails_LEVEL(true);
        }
        flow->_SwitchState(GameState::Play);
        continue;
      }
      if (player.Tick()) return false;
      if (play->currentPlayState() == static_cast<State*>(play->mRewardPhasesControl)) platform.Render(rt);
    }
    return shown;
  }

  AllFingersPosHandler* Hand() const {
    return play && play->handModelAllFingers ? play->handModelAllFingers->GetComponentInChildren<AllFingersPosHandler>(true)
                                             : nullptr;
  }
  // The five nails of the shape the hand shows.
  std::vector<eng::GameObject*> ShownNails() const {
    std::vector<eng::GameObject*> nails;
    AllFingersPosHandler* hand = Hand();
    if (!hand) return nails;
    for (eng::GameObject* set : {hand->Oval, hand->Stiletto, hand->Coffin, hand->Edge, hand->Lipstick, hand->MountainPeak,
                                 hand->StilettoSquare}) {
      if (!set || !set->activeInHierarchy()) continue;
      for (eng::Transform* nail : set->transform().children()) nails.push_back(nail->gameObject());
    }
    return nails;
  }
  // The middle half of the nail's outline on the screen.
  static NailSpot SpotOf(eng::GameObject& nail, const eng::Camera& camera) {
    auto* renderer = nail.GetComponent<eng::MeshRenderer>();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& v : renderer->mesh->vertices()) {
      const glm::vec3 p = camera.WorldToScreenPoint(nail.transform().TransformPoint(v));
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
    const glm::vec2 size = hi - lo;
    const glm::vec2 from = lo + size * 0.25f;
    return {{static_cast<int>(from.x), static_cast<int>(from.y), std::max(1, static_cast<int>(size.x * 0.5f)),
             std::max(1, static_cast<int>(size.y * 0.5f))}};
  }
  std::shared_ptr<eng::Texture> Screen() {
    const eng::Input& input = rt.input();
    return eng::ScreenCapture::Of(rt).Capture({0, 0, input.screenWidth(), input.screenHeight()});
  }

  std::ostringstream log;
  GameplayState* play = nullptr;
};

// Every way of decorating leaves its colours on the nails of the whole hand, in the window and
// in the collection's snapshot: with the design layer taken off, most of each nail changes.
TEST_P(CelebrationHandTest, TheNailsOfTheWholeHandWearTheDesign) {
  const WayCase c = GetParam();
  ASSERT_TRUE(PlayToTheCelebration(c)) << log.str();
  const std::vector<eng::GameObject*> nails = ShownNails();
  ASSERT_EQ(nails.size(), 5u);
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  platform.Render(rt);
  const auto shown = Screen();
  ASSERT_NE(shown, nullptr);
  std::vector<NailSpot> spots;
  for (eng::GameObject* nail : nails) spots.push_back(SpotOf(*nail, *camera));

  // The same hand, the same view, each nail wearing the level's powder alone.
  const Powder powder = Progress::Instance().SelectedPowder;
  const auto powderLook = rt.assets().Load<eng::Material>(std::string(PowderStepHandler::kPowderColorPath) + ToString(powder));
  ASSERT_NE(powderLook, nullptr);
  for (eng::GameObject* nail : nails) nail->GetComponent<eng::MeshRenderer>()->SetSharedMaterials({powderLook});
  platform.Render(rt);
  const auto bare = Screen();
  ASSERT_NE(bare, nullptr);

  const std::vector<std::filesystem::path> snaps = [&] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
      if (entry.path().filename().string().rfind("snap_", 0) == 0) files.push_back(entry.path());
    return files;
  }();
  ASSERT_EQ(snaps.size(), 1u) << "one snapshot of the finished hand";
  const auto snapshot = eng::ImageFile::ReadPng(snaps.front());
  ASSERT_NE(snapshot, nullptr);
  const glm::ivec4 cut = ScreenShotHandler::instance()->CaptureRect(rt.input().screenWidth(), rt.input().screenHeight());

  int designedOnScreen = 0, designedInSnapshot = 0;
  std::ostringstream shares;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const float onScreen = ChangedShare(*shown, *bare, spots[i], {0, 0});
    // The snapshot is the cut-out of the frame at the hand's first full view.
    const float inSnapshot = ChangedShare(*snapshot, *bare, spots[i], {cut.x, cut.y});
    designedOnScreen += onScreen > 0.1f ? 1 : 0;
    designedInSnapshot += inSnapshot > 0.1f ? 1 : 0;
    shares << " " << onScreen << "/" << inSnapshot;
  }
  // A nail without its design differs in no more than a few edge pixels; a pale marble on a pale
  // powder changes a tenth of a nail or more. The thumb may turn its nail from the view, and a
  // pattern may leave a small nail much in the powder's colour: three nails of five must show it.
  EXPECT_GE(designedOnScreen, 3) << c.name << " on " << ToString(powder) << ", changed shares:" << shares.str();
  EXPECT_GE(designedInSnapshot, 3) << c.name << " on " << ToString(powder) << ", changed shares:" << shares.str();
}

INSTANTIATE_TEST_SUITE_P(Ways, CelebrationHandTest,
                         ::testing::Values(WayCase{"Stencil", Way::PatternedStencil, false},
                                           WayCase{"Jewel", Way::Jewel, false},
                                           WayCase{"FreePainting", Way::FreePainting, false},
                                           WayCase{"MasterClass", Way::PatternedStencil, true},
                                           WayCase{"Marble", Way::Marble, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
