#pragma once
// Game time. The clock is injected: the frame loop is told each frame's length, by the real
// clock in the window and by a fixed step in headless runs and tests.
#include <cstdint>

namespace eng {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;

  float deltaTime = 0.0f;          // scaled length of this frame
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;               // scaled seconds since start, at the start of this frame
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float fixedDeltaTime = kFixedDeltaTime;
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace eng
