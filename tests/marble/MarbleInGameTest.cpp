// Marble painting in the real game scene: the decoration phase ends when the dipped nail is
// done, and the player bot plays the painting there through touches.
#include <gtest/gtest.h>

#include "bot/MarbleBot.h"
#include "bot/ScreenReader.h"
#include "level/PolishingState.h"
#include "marble/MarblePaintingController.h"
#include "marble/StartMarblePaintingStepButtonView.h"
#include "tests/level/LevelFixture.h"

namespace {

class MarbleInGameTest : public LevelTest {};

TEST_F(MarbleInGameTest, BotMarblesTheNailAndTheDecorationPhaseEnds) {
  StartAt({1, 0});
  EnterLevel();
  phases->_OnPhaseFinished();
  phases->_OnPhaseFinished();
  ASSERT_TRUE(rt.RunUntil([&] { return InPhase<PolishingState>(); }, 3.0f));
  rt.RunSeconds(1.0f);
  StartMarblePaintingStepButtonView::RequestMarblePaintingStep.Invoke(MarblePaintingSubState::Pouring);
  rt.RunSeconds(1.5f);
  EXPECT_TRUE(bot::ButtonTouchPoint(rt, "ColorButton0").has_value());
  bool finished = false;
  MarblePaintingController::MarblePaintingStepFinished.Add(play, [&] { finished = true; });
  bot::MarbleBot player;
  bot::PhaseTurn turn;
  ASSERT_TRUE(rt.RunUntil([&] {
    if (rt.input().synthetic().Idle()) player.Play(rt, turn);
    return finished;
  }, 60.0f)) << "stuck waiting for " << turn.waitingFor;
  ASSERT_TRUE(rt.RunUntil([&] { return !InPhase<PolishingState>(); }, 3.0f));
}

}  // namespace
