/*
 * Moves spawned coins toward the counter and destroys each on arrival. The owner calls Begin, then
 * MeasureJourney, then SpawnPair repeatedly, while Step runs on the same clock as Begin. Coins are
 * kept as handles, so one destroyed elsewhere is dropped instead of being used.
 */
#include "rewards/CoinFlight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/HapticsManager.h"

void CoinFlight::Begin(double now) { startTime = now; }

glm::vec3 CoinFlight::Target() const {
  return coinTargetPosition ? coinTargetPosition->transform().position() : glm::vec3(0.0f);
}

void CoinFlight::MeasureJourney() {
  // With either end missing, the previous journeyLength stays in place.
  if (!coinsSpawnPos || !coinTargetPosition) return;
  journeyLength = glm::distance(coinsSpawnPos->transform().position(), Target());
}

void CoinFlight::SpawnPair() {
  if (!pf_coin || !coinsSpawnPos || !screen) {
    eng::Debug::LogWarning("CoinFlight: no coin template, spawn point or screen; no coins fly");
    return;
  }
  const glm::vec3 at = coinsSpawnPos->transform().position();
  for (float dy : {kPairGap, -kPairGap}) {
    eng::GameObject* coin = screen->scene()->Instantiate(*pf_coin, &screen->transform());
    coin->SetActive(true);
    coin->transform().SetPosition({at.x, at.y + dy, 0.0f});
    moving_coins.emplace_back(coin);
  }
}

void CoinFlight::Step(double now) {
  if (moving_coins.empty()) return;
  const glm::vec3 target = Target();
  // The share of the remaining distance covered in this step, not of the whole path. At speed 120
  // and a journey of 600, one second after Begin gives 0.2, so coins speed up with time and pairs
  // spawned later start faster. A zero journey gives 1 and the coin arrives at once.
  const float factor =
      journeyLength > 0.0f ? std::clamp(static_cast<float>(now - startTime) * speed / journeyLength, 0.0f, 1.0f) : 1.0f;
  for (std::size_t i = 0; i < moving_coins.size();) {
    eng::GameObject* coin = moving_coins[i].get();
    if (!coin) {
      // Erasing moves the next coin into slot i, so i must not advance here or after an arrival.
      moving_coins.erase(moving_coins.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const glm::vec3 from = coin->transform().position();
    const glm::vec3 now3 = from + (target - from) * factor;
    coin->transform().SetPosition(now3);
    if (glm::distance(now3, target) < kArrival) {
      eng::Destroy(coin);
      moving_coins.erase(moving_coins.begin() + static_cast<std::ptrdiff_t>(i));
      if (vibration) vibration->LightImpact();
      continue;
    }
    ++i;
  }
}

void CoinFlight::Clear() {
  for (auto& handle : moving_coins) {
    if (eng::GameObject* coin = handle.get()) eng::Destroy(coin);
  }
  moving_coins.clear();
}
