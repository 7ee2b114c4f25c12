#include "bot/BotRandom.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace bot {

namespace {

// Keeps the bot's draws off the game's sequence even though both start from the run's seed.
constexpr std::uint64_t kBotStream = 0x9E3779B97F4A7C15ull;

struct BotRandomSlot {
  bool seeded = false;
  eng::Random random;
};

}  // namespace

eng::Random& BotRandom(eng::Runtime& rt) {
  BotRandomSlot& slot = rt.Singleton<BotRandomSlot>();
  if (!slot.seeded) {
    slot.random.Seed(rt.settings().seed ^ kBotStream);
    slot.seeded = true;
  }
  return slot.random;
}

}  // namespace bot
