// Sanding on the real scene: a player's drags move the machine over the table (never up or down),
// taking the machine fades the hint, and the bot's strokes through the input path end the phase.
#include "../level/LevelFixture.h"
#include "bot/SandingBot.h"
#include "bot/ScreenReader.h"
#include "content/sanding/SandingAssets.h"
#include "content/sanding/SandingStep.h"
#include "engine/ui/Image.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "progress/GameEnums.h"
#include "framework/InputManager.h"

namespace {

TEST_F(LevelTest, DragsSlideTheMachineFlatAndTheBotsStrokesEndThePhase) {
  StartAt({3, 0});
  EnterLevel();
  ASSERT_TRUE(InPhase<SandingState>());
  SandingHandler* handler = Phase<SandingState>()->sandingHandler;
  ASSERT_TRUE(handler->sandNail);
  EXPECT_GE(handler->totalSandParticles, 30);
  EXPECT_LE(handler->totalSandParticles, 60);
  rt.RunSeconds(1.5f);  // the camera settles on the nail
  const glm::vec3 start = handler->tool->position();
  auto from = bot::ProjectToScreen(rt, handler->tool->FindDeep("Tip")->position());
  ASSERT_TRUE(from);
  const glm::vec2 to = *from + glm::vec2(-60.0f, 40.0f);
  rt.input().synthetic().Drag(std::vector<glm::vec2>{*from, to}, 6);
  rt.RunFrames(12);
  const glm::vec3 moved = handler->tool->position();
  EXPECT_NEAR(moved.y, start.y, 1e-5f);
  // The bit's end stays under the finger.
  auto tipNow = bot::ProjectToScreen(rt, handler->tool->FindDeep("Tip")->position());
  ASSERT_TRUE(tipNow);
  EXPECT_LT(glm::distance(*tipNow, to), 2.0f);
  EXPECT_TRUE(handler->tutorialLoop->GetComponent<eng::Animator>()->GetBool("fadeOut"));

  bot::SandingBot player;
  const bool done = rt.RunUntil(
      [&] {
        player.Play(rt, false);
        return InPhase<PowderingState>();
      },
      120.0f);
  EXPECT_TRUE(done);
  // The next level's sanding starts with the machine back at the table's side.
  handler->gameObject()->SetActive(true);
  rt.RunFrames(1);
  EXPECT_EQ(handler->tool->position(), start);
}

}  // namespace

namespace {

// The machine wears the equipped skin, a copy of it shared by its two skinned parts; a selection
// out of range keeps the last skin and says so.
struct SkinCase {
  int selected;
  bool dressed;
};
class SandingSkin : public LevelTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SandingSkin, TheMachineWearsTheEquippedSkin) {
  const SkinCase c = GetParam();
  Progress::Instance().SetSelectedMachine(c.selected);
  StartAt({3, 0});
  EnterLevel();
  SandingHandler* handler = Phase<SandingState>()->sandingHandler;
  const auto& part1 = handler->machinePart1->sharedMaterials();
  const auto& part2 = handler->machinePart2->sharedMaterials();
  ASSERT_EQ(part1.size(), 1u);
  ASSERT_EQ(part2.size(), 1u);
  if (!c.dressed) {
    EXPECT_TRUE(rt.memoryLog().Contains("selected machine " + std::to_string(c.selected) + " is out of range"));
    return;
  }
  auto skin = rt.assets().Load<eng::Material>(std::string(SandingHandler::kMachineMaterialFolder) +
                                              ToString(static_cast<Machine>(c.selected - 1)));
  ASSERT_TRUE(skin);
  EXPECT_EQ(part1[0], part2[0]);
  EXPECT_NE(part1[0], skin);
  EXPECT_EQ(part1[0]->color(), skin->color());
}

INSTANTIATE_TEST_SUITE_P(Machines, SandingSkin,
                         ::testing::Values(SkinCase{1, true}, SkinCase{4, true}, SkinCase{7, true}, SkinCase{0, false},
                                           SkinCase{8, false}));

TEST(SandingMachineSkins, SevenSkinsEachItsOwnColour) {
  eng::Runtime rt;
  InstallGameContent(rt);
  std::vector<eng::Color> colours;
  for (int i = 0; i < MACHINE_COUNT; ++i) {
    auto skin = rt.assets().Load<eng::Material>(std::string(SandingHandler::kMachineMaterialFolder) +
                                                ToString(static_cast<Machine>(i)));
    ASSERT_TRUE(skin) << i;
    for (const eng::Color& other : colours) {
      const glm::vec4 d = glm::vec4(skin->color().r, skin->color().g, skin->color().b, 0) -
                          glm::vec4(other.r, other.g, other.b, 0);
      EXPECT_GT(glm::length(d), 0.15f) << ToString(static_cast<Machine>(i));
    }
    colours.push_back(skin->color());
  }
}

}  // namespace

namespace {

// A dirty nail of one flake: the first flake the machine takes ends the step, and the phase runs
// its exit around the handler: at the first poll the nail goes and the praise shows, a second
// later the sparkle comes, input closes and the machine drives out, two more and powdering begins.
TEST_F(LevelTest, OneFlakeEndsThePhaseOnTheStateClock) {
  StartAt({3, 0});
  EnterLevel();
  const double entered = rt.time().time;
  SandingState* sanding = Phase<SandingState>();
  SandingHandler* handler = sanding->sandingHandler;
  // A plate the size of the worked nail, so the flake lies on it.
  const sanding::NailPlate plate{};
  sanding::DirtyNailRecipe one{"OneFlake", 1, {eng::mathf::Rgb(200, 40, 60)}, 3};
  auto* holder = sanding->sandingStep->CreateChild("OneFlakeTemplate");
  holder->SetActive(false);
  handler->sandNails = {sanding::BuildDirtyNail(holder, one, plate, sanding::kJumpScale)};
  sanding->sandingStep->SetActive(false);
  sanding->sandingStep->SetActive(true);
  ASSERT_EQ(handler->totalSandParticles, 1);

  bot::SandingBot player;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        player.Play(rt, false);
        return handler->SANDING_DONE;
      },
      1.5f));
  EXPECT_EQ(handler->currentSandParticles, 2);
  EXPECT_FLOAT_EQ(handler->progressBar->GetComponent<eng::Image>()->fillAmount, 1.0f);
  rt.RunSeconds(static_cast<float>(entered + SandingState::kFirstPoll + 0.05 - rt.time().time));
  EXPECT_FALSE(handler->SANDING_DONE);
  EXPECT_EQ(handler->sandNail, nullptr);
  EXPECT_TRUE(InputManager::inst()->IS_READY_TO_MOVE);
  rt.RunSeconds(1.0f);
  EXPECT_TRUE(handler->particleEffect->activeInHierarchy());
  EXPECT_TRUE(handler->moveMachineOut);
  EXPECT_FALSE(InputManager::inst()->IS_READY_TO_MOVE);
  rt.RunSeconds(1.8f);
  EXPECT_FALSE(InPhase<PowderingState>());
  rt.RunSeconds(0.3f);
  EXPECT_TRUE(InPhase<PowderingState>());
  EXPECT_FALSE(handler->particleEffect->activeInHierarchy());
}

}  // namespace
