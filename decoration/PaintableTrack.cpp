#include "decoration/PaintableTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "framework/ToolDragPlane.h"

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

glm::vec2 TrackMove(const eng::Component& tool, glm::vec2 drag) {
  const glm::vec3 local = ToolDragPlane::LocalDeltaOfDrag(tool.runtime().input(), tool.transform(), drag);
  return kSensitivity * glm::vec2(local.x, local.z);
}

}  // namespace paintable_track
