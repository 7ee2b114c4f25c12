#pragma once
// The analytics of the reward screens' rewarded videos: "rvImpression" when a video is offered,
// "rvClicked" and "rvWatched" when one has been watched, all naming the last finished mission.
#include <optional>
#include <string_view>

namespace reward_events {

struct Award {
  std::string_view type;      // "coins", "DoubleSpinWheel"
  std::string_view name;
  std::string_view location;  // "doubleCoins", "endOfDayJarClaim", "DoubleSpinWheel"
};

// "adReady" = 1 on every event but "rvWatched"; "amount" only when given.
void Send(std::string_view event, const Award& award, std::optional<int> amount = std::nullopt);

}  // namespace reward_events
