// The filing phase on the real scene: the finger held down files the nail pass by pass.
#include <algorithm>
#include <cmath>
#include <memory>

#include "bot/FilingBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "framework/AudioController.h"
#include "framework/CameraManager.h"
#include "preparation/FilingNailData.h"
#include "services/ZephManager.h"
#include "tests/level/LevelFixture.h"

namespace {

// Tests call ReachFiling() first, which fills in the system pointer that the other helpers use.
// After that they work mostly through synthetic touches and read the result from the filing
// system.
class FilingTest : public LevelTest {
 protected:
  // Starts level 1 with this shape chosen and moves on from powdering to filing.
  void ReachFiling(NailShape shape) {
    StartAt({1, 0});
    // Chosen before the level is entered, and set directly because the powdering phase that would
    // offer the choice is skipped.
    Progress::Instance().SelectedNailShape = shape;
    EnterLevel();
    phases->_OnPhaseFinished();
    ASSERT_TRUE(InPhase<FillingState>());
    system = Phase<FillingState>()->filingSystem;
    // The phase is entered before filing can begin. Hold() needs the nail to exist, so this waits
    // until it is there and filing is enabled.
    ASSERT_TRUE(rt.RunUntil([&] { return system->enableFiling && system->nail; }, 3.0f));
  }
  // Puts the finger down beside the nail and starts rubbing.
  void Hold() {
    // The finger position is worked out from the nail's place in the world, so it follows
    // whichever camera and screen size are in use.
    auto at = bot::ProjectToScreen(rt, system->nail->transform().position());
    ASSERT_TRUE(at.has_value());
    rt.input().synthetic().Press(*at);
    // A press alone isn't enough, since filing reacts to a moving finger; the short drag of 20 to
    // the right provides that movement.
    rt.input().synthetic().DragTo(*at + glm::vec2(20.0f, 0.0f), 4);
    rt.RunFrames(5);
  }
  void Lift() {
    rt.input().synthetic().Release();
    rt.RunFrames(2);
  }
  float Fill() const { return system->progress_fill->fillAmount; }
  // Uses activeInHierarchy, so an object under a switched-off parent counts as inactive, and so
  // does a null pointer.
  bool Active(eng::GameObject* object) const { return object && object->activeInHierarchy(); }

  FilingSystem* system = nullptr;
};

TEST_F(FilingTest, OnePassShapeEndsAfterTheRightSideWithAFullBar) {
  ReachFiling(NailShape::Oval);
  ASSERT_EQ(system->nailData()->total_filingPositions, 1);
  Hold();
  // The file being put away marks the end of the last pass, here the only one.
  ASSERT_TRUE(rt.RunUntil([&] { return !Active(system->filingTool); }, 4.0f));
  EXPECT_GE(Fill(), 1.0f);
  EXPECT_FALSE(Active(system->cameraManager->cam4)) << "a one-pass nail never shows the left side";
  // Each pass drives one blend shape from 0 to 100, and the right side is shape 0.
  EXPECT_NEAR(system->skinnedMeshRenderer->GetBlendShapeWeight(0), 100.0f, 1e-3f);
  Lift();
  // The phase state saw the flag and leaves on its timed exit.
  ASSERT_TRUE(rt.RunUntil([&] { return !InPhase<FillingState>(); }, 3.0f));
}

// The development cheat takes filing through all its passes without a touch.
TEST_F(FilingTest, WithTheCheatEveryPassFilesItselfAndThePhaseEnds) {
  PhaseCheat::Set(true);
  ReachFiling(NailShape::Coffin);
  float filled = 0.0f;
  const bool ended = rt.RunUntil([&] {
    if (!InPhase<FillingState>()) return true;
    filled = std::max(filled, Fill());
    return false;
  }, 20.0f);
  PhaseCheat::Set(false);
  ASSERT_TRUE(ended);
  EXPECT_GE(filled, 1.0f);
}

TEST_F(FilingTest, ThreePassNailShowsOneThirdAfterTheRightSideAndEndsOnTheUpperEdge) {
  ReachFiling(NailShape::Coffin);
  ASSERT_EQ(system->nailData()->total_filingPositions, 3);
  Hold();
  // filing_step goes from 0 for the right side to 1 for the left and 2 for the upper edge. Each
  // finished pass adds a third to the bar, and the file's start position switches with the step.
  ASSERT_TRUE(rt.RunUntil([&] { return system->filing_step == 1; }, 4.0f));
  EXPECT_NEAR(Fill(), 1.0f / 3.0f, 0.01f);
  EXPECT_TRUE(Active(system->cameraManager->cam4)) << "the left side is filed in its own view";
  EXPECT_EQ(system->startPos, system->nailData()->startPosL);
  ASSERT_TRUE(rt.RunUntil([&] { return system->filing_step == 2; }, 4.0f));
  EXPECT_NEAR(Fill(), 2.0f / 3.0f, 0.01f);
  EXPECT_EQ(system->startPos, system->nailData()->startPosU);
  ASSERT_TRUE(rt.RunUntil([&] { return !Active(system->filingTool); }, 4.0f));
  EXPECT_GE(Fill(), 1.0f);
  // All three shapes must stay fully applied, so a later pass may not undo an earlier one.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(system->skinnedMeshRenderer->GetBlendShapeWeight(k), 100.0f, 1e-3f) << k;
}

// While the file goes on from pass to pass, the view swings round to the next side with the nail
// held in the middle of the screen all the way.
TEST_F(FilingTest, BetweenPassesTheViewSwingsRoundWithTheNailInTheMiddle) {
  ReachFiling(NailShape::Coffin);
  auto* brain = play->mainCamera->GetComponent<eng::CameraBrain>();
  ASSERT_TRUE(rt.RunUntil([&] { return !brain->isBlending(); }, 5.0f)) << "the first filing view settles";
  Hold();
  // The middle of the nail as drawn.
  auto* drawn = system->nail->GetComponentInChildren<eng::Renderer>();
  ASSERT_NE(drawn, nullptr);
  const glm::vec2 screen(rt.input().screenWidth(), rt.input().screenHeight());
  float farthest = 0.0f;
  int swingFrames = 0;
  while (Active(system->filingTool)) {
    rt.Frame(1.0f / 60);
    swingFrames += brain->isBlending() ? 1 : 0;
    const glm::vec3 p = eng::Camera::main()->WorldToScreenPoint(drawn->worldBounds().center);
    ASSERT_GT(p.z, 0.0f);
    const glm::vec2 off = glm::abs(glm::vec2(p) - screen * 0.5f) / screen;
    farthest = std::max(farthest, std::max(off.x, off.y));
    ASSERT_LT(rt.time().time, 60.0) << "filing ends";
  }
  EXPECT_GT(swingFrames, 20) << "the view blends to the left side rather than cutting";
  EXPECT_LT(farthest, 0.2f) << "the nail leaves the middle of the screen between passes";
}

// 56 updates of 0.9 pass a weight of 50, 36 of 1.4 pass 100 and the next update ends the pass.
TEST_F(FilingTest, APassTakesNinetyThreeFixedUpdatesOfHolding) {
  ReachFiling(NailShape::Edge);
  Hold();
  // Several physics updates may already have run by the time the weight is first seen, so both the
  // time and the weight at this moment are kept.
  ASSERT_TRUE(rt.RunUntil([&] { return system->blendWeight > 0.0f; }, 2.0f));
  const double firstUpdate = rt.time().fixedTime;
  const float firstWeight = system->blendWeight;
  ASSERT_TRUE(rt.RunUntil([&] { return system->filing_step == 1; }, 4.0f));
  const double lastUpdate = rt.time().fixedTime;
  // Recovers how many updates the first seen weight stands for: 1.8 / 0.9 = 2. This holds while
  // the weight is still in the slow range.
  const int firstCounted = static_cast<int>(std::lround(firstWeight / FilingSystem::kSlowStep));
  // The elapsed time covers just the updates after the first reading, so those already counted are
  // added. Rounding removes the small error of dividing the times.
  const int updates = static_cast<int>(std::lround((lastUpdate - firstUpdate) / eng::Time::kFixedDeltaTime)) + firstCounted;
  EXPECT_EQ(updates, 93);
}

TEST_F(FilingTest, LiftingTheFingerKeepsProgressAndStopsDustAndSound) {
  ReachFiling(NailShape::Coffin);
  Hold();
  rt.RunSeconds(0.6f);
  EXPECT_TRUE(Active(system->particleEffect1));
  EXPECT_TRUE(AudioController::instance()->IsPlaying());
  Lift();
  // Read after Lift() has run its frames, so an update that was still under way is included and
  // the values must hold still from here.
  const float weight = system->blendWeight;
  const float fill = Fill();
  // At 0.9 per update a weight above 20 takes at least 23 updates, so there is real progress that
  // could be lost.
  EXPECT_GT(weight, 20.0f);
  rt.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(system->blendWeight, weight);
  EXPECT_FLOAT_EQ(Fill(), fill);
  EXPECT_FALSE(Active(system->particleEffect1));
  EXPECT_FALSE(AudioController::instance()->IsPlaying());
  // Holding again goes on from there.
  Hold();
  rt.RunSeconds(0.2f);
  EXPECT_GT(system->blendWeight, weight);
}

TEST_F(FilingTest, MusicComingBackBlocksFilingForOneSecond) {
  ReachFiling(NailShape::Coffin);
  ZephManager::OnPauseGameMusic().Invoke(true);
  // Only the event with false, when the music returns, starts the block.
  EXPECT_TRUE(system->enableFiling) << "a pause alone changes nothing";
  ZephManager::OnPauseGameMusic().Invoke(false);
  EXPECT_FALSE(system->enableFiling);
  Hold();
  // The frames inside Hold() also use up part of the blocked second, so the wait stays below a
  // full one. The extra 0.3 s then takes it past the end.
  rt.RunSeconds(0.8f);
  EXPECT_FLOAT_EQ(system->blendWeight, 0.0f);
  rt.RunSeconds(0.3f);
  ASSERT_TRUE(system->enableFiling);
  // Filing needs the finger to move again after the block.
  rt.input().synthetic().DragTo(glm::vec2(300.0f, 900.0f), 3);
  rt.RunSeconds(0.3f);
  EXPECT_GT(system->blendWeight, 0.0f);
}

TEST_F(FilingTest, TheFiledNailGoesToTheDecorationStepWithItsShape) {
  ReachFiling(NailShape::Oval);
  Hold();
  // The finger is never lifted here, so the handover must also work while it is still down.
  ASSERT_TRUE(rt.RunUntil([&] { return InPhase<PolishingState>(); }, 6.0f));
  rt.RunFrames(2);
  StencilStepHandler* decoration = Phase<PolishingState>()->_stencilStepHandler;
  ASSERT_NE(decoration->nailModel, nullptr);
  auto* filed = decoration->nailModel->GetComponent<eng::SkinnedMeshRenderer>();
  ASSERT_NE(filed, nullptr);
  EXPECT_NEAR(filed->GetBlendShapeWeight(0), 100.0f, 1e-3f);
  // The filed nail must hang directly under the decoration step's parent and keep its blend shape,
  // as it is the same model that was filed.
  EXPECT_EQ(&decoration->nailModel->transform().parent()->gameObject()->transform(), decoration->nailParent);
  EXPECT_TRUE(decoration->nailModel->activeInHierarchy());
  EXPECT_FALSE(decoration->usedNail->activeSelf()) << "the stand-in nail gives way to the filed one";
  // The nail now belongs to the decoration step, and the filing system must have let go of it.
  EXPECT_EQ(system->nail, nullptr);
}

}  // namespace

namespace {

// The player bot files every shape through the touch input alone, pass after pass.
class BotFilesEveryShapeTest : public FilingTest, public ::testing::WithParamInterface<NailShape> {};

TEST_P(BotFilesEveryShapeTest, TheBotFilesTheNailToItsShape) {
  ReachFiling(GetParam());
  // Pass count and mesh are read before the bot plays, because the filing system drops its nail
  // when the phase ends. The mesh moves on with the nail, so its weights can still be read
  // afterwards.
  const int passes = system->nailData()->total_filingPositions;
  eng::SkinnedMeshRenderer* mesh = system->skinnedMeshRenderer;
  bot::FilingBot player;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // The condition also drives the bot: each time it is checked, the bot plays a little
        // further. The phase is tested first, so the bot stops as soon as filing is over.
        if (!InPhase<FillingState>()) return true;
        player.Play(rt, false);
        return false;
      },
      20.0f));
  for (int k = 0; k < passes; ++k) EXPECT_NEAR(mesh->GetBlendShapeWeight(k), 100.0f, 1e-3f) << "pass " << k;
  EXPECT_TRUE(InPhase<PolishingState>());
}

// The shape's name becomes the end of the test's name, so a failure shows at once which nail it
// was. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, BotFilesEveryShapeTest,
                         ::testing::Values(NailShape::Oval, NailShape::Stiletto, NailShape::Coffin, NailShape::Lipstick,
                                           NailShape::Mountain_Peak, NailShape::Edge, NailShape::Stiletto_Square),
                         [](const ::testing::TestParamInfo<NailShape>& info) { return std::string(ToString(info.param)); });

}  // namespace

namespace {

// A heavy tap when the nail arrives, then a light one about every 0.075 s while the file moves;
// with sound off the file makes no sound.
TEST_F(FilingTest, TheFileTapsLightlyWhileItMovesAndStaysSilentWithSoundOff) {
  // Installed before the level starts, because the heavy tap comes with the nail's arrival inside
  // ReachFiling().
  auto device = std::make_shared<eng::RecordingHaptics>();
  eng::Haptics::Install(device);
  Progress::Instance().SetHapticsStatus(true);
  Progress::Instance().SetSoundStatus(false);
  ReachFiling(NailShape::Coffin);
  const auto count = [&](eng::HapticStrength s) { return std::count(device->impacts.begin(), device->impacts.end(), s); };
  EXPECT_EQ(count(eng::HapticStrength::Heavy), 1);
  EXPECT_EQ(count(eng::HapticStrength::Light), 0);
  Hold();
  // Hold() already runs some frames and may have caused taps, so only those of the following
  // second are counted.
  const auto before = count(eng::HapticStrength::Light);
  rt.RunSeconds(1.0f);
  const auto taps = count(eng::HapticStrength::Light) - before;
  // The pause ends on a frame and the next tap waits for the next physics step: 0.08 to 0.1 s.
  EXPECT_GE(taps, 9);
  EXPECT_LE(taps, 14);
  EXPECT_FALSE(AudioController::instance()->IsPlaying());
  Lift();
  const auto lifted = count(eng::HapticStrength::Light);
  rt.RunSeconds(0.5f);
  EXPECT_EQ(count(eng::HapticStrength::Light), lifted);
  // The device is installed globally and would otherwise go on recording in later tests.
  eng::Haptics::Install(nullptr);
}

}  // namespace
