/*
 * Stateless helpers that keep a dragged tool near its track and turn finger drags into moves along
 * it.
 */
#include "decoration/PaintableTrack.h"

#include <algorithm>
#include <cmath>

namespace paintable_track {

float Clamp(float value, TrackBounds bounds, float dt) {
  // With bounds 0 to 1, value 2 and dt 0.1, the value is cut to 1.3, k is 0.3 and the result is
  // 1.3 - 0.09 = 1.21.
  value = std::clamp(value, bounds.min - kOvershootAmount, bounds.max + kOvershootAmount);
  const float k = std::clamp(dt * kDumpedSpeed, 0.0f, 1.0f);
  if (value < bounds.min) value += (bounds.min - value) * k;
  if (value > bounds.max) value += (bounds.max - value) * k;
  return value;
}

void ClampPosition(glm::vec3& local, TrackBounds horizontal, TrackBounds vertical, float dt) {
  local.x = Clamp(local.x, horizontal, dt);
  local.z = Clamp(local.z, vertical, dt);
}

glm::vec2 TrackMove(glm::vec2 drag) {
  const float a = glm::radians(-15.0f);
  const float c = std::cos(a), s = std::sin(a);
  // Turning by -15 degrees: (c dx - s dy, s dx + c dy) = (0.9659 dx + 0.2588 dy, -0.2588 dx + 0.9659 dy).
  return kSensitivity * glm::vec2(c * drag.x - s * drag.y, s * drag.x + c * drag.y);
}

}  // namespace paintable_track
