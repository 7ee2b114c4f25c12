#pragma once
// The coins that fly from a reward screen into the coin counter: pairs made from the coin
// template beside the spawn point, moved every physics step toward the counter, each gone with a
// light tap of the haptics when it arrives. The screens own one each and decide what it pays.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}
class HapticsManager;

class CoinFlight {
 public:
  // Speed factor of the coins, and the gap above and below the spawn point of each pair.
  static constexpr float kSpeed = 120.0f;
  static constexpr float kPairGap = 50.0f;
  // A coin this close to the counter has arrived.
  static constexpr float kArrival = 1.0f;
  static constexpr int kPairs = 10;
  static constexpr float kPairInterval = 0.1f;

  eng::Ref<eng::GameObject> pf_coin;
  eng::Ref<eng::GameObject> coinsSpawnPos;
  eng::Ref<eng::GameObject> coinTargetPosition;
  eng::Ref<eng::GameObject> screen;  // the new coins' parent
  eng::Ref<HapticsManager> vibration;

  std::vector<eng::Handle<eng::GameObject>> moving_coins;
  double startTime = 0.0;
  float journeyLength = 0.0f;
  float speed = kSpeed;

  // A new flight starts now (its coins come later, pair by pair).
  void Begin(double now);
  // The distance the coins have to go, measured when they start.
  void MeasureJourney();
  // One pair beside the spawn point.
  void SpawnPair();
  // One physics step: every coin moves toward the counter; arrived coins go.
  void Step(double now);
  // The screen closed: coins still in the air go.
  void Clear();
  int coinsInFlight() const { return static_cast<int>(moving_coins.size()); }

 private:
  glm::vec3 Target() const;
};
