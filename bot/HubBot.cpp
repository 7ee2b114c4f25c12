#include "bot/HubBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"

namespace bot {

namespace {
// In the order a player would take them: play the customer, or skip a special offer.
constexpr const char* kButtons[] = {"PlayButton", "btn_skipVIP", "btn_skipLayeredNail"};
}  // namespace

bool HubBot::Play(eng::Runtime& rt) {
  for (const char* name : kButtons) {
    if (auto at = ButtonTouchPoint(rt, name)) {
      rt.input().synthetic().Tap(*at);
      return true;
    }
  }
  return false;
}

}  // namespace bot
