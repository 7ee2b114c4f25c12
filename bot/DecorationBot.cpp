#include "bot/DecorationBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"

namespace bot {

// The decoration screen's choices: the bot takes the free-painting path (the painting bot plays
// it from there). With the development cheat the step finishes itself and the bot waits.
PhaseTurn DecorationBot::Play(eng::Runtime& rt, bool stepsFinishThemselves) {
  if (stepsFinishThemselves) return {true, "the finished design"};
  if (!rt.input().synthetic().Idle()) return {true, "the finger to lift"};
  auto freePainting = ButtonTouchPoint(rt, "btn_freePainting");
  if (!freePainting) return {true, "the decoration choices"};
  rt.input().synthetic().Tap(*freePainting);
  rt.input().synthetic().Wait(10);
  return {true, "the polish painting to start"};
}

}  // namespace bot
