// Sanding on the real scene: a player's drags move the machine over the table (never up or down),
// taking the machine fades the hint, and the bot's strokes through the input path end the phase.
#include "../level/LevelFixture.h"
#include "bot/SandingBot.h"
#include "bot/ScreenReader.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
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
