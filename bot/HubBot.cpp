#include "bot/HubBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/Runtime.h"
#include "hub/HubScreenNames.h"

namespace bot {

namespace {
// In the order a player would take them: play the customer, or take a special customer's offer
// (its video plays to the end by itself, then her level starts).
constexpr const char* kButtons[] = {hub_screen::kPlay, hub_screen::kVipButton, hub_screen::kLayeredNailButton};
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
