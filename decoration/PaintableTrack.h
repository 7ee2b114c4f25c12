#pragma once
// What the blur brush, the stripe tool and the reveal tool share: each is pushed along a track on
// the nail by finger drags, may overshoot its bounds a little and springs back inside them.
#include <glm/glm.hpp>

struct TrackBounds {
  float min = 0.0f;
  float max = 0.0f;
};

namespace paintable_track {

inline constexpr float kOvershootAmount = 0.3f;
inline constexpr float kDumpedSpeed = 3.0f;
inline constexpr float kSensitivity = 30.0f;

// Holds one coordinate at most kOvershootAmount outside the bounds, then eases it back toward the
// bound it crossed at kDumpedSpeed.
float Clamp(float value, TrackBounds bounds, float dt);
// Clamps x by the horizontal and z by the vertical bounds.
void ClampPosition(glm::vec3& local, TrackBounds horizontal, TrackBounds vertical, float dt);
// The drag (screen units, y positive when the finger moves down) turned by -15 degrees in the
// screen plane and scaled by kSensitivity: x is the sideways move, y the move along the track.
glm::vec2 TrackMove(glm::vec2 drag);

}  // namespace paintable_track
