#pragma once
// What the blur brush, the stripe tool and the reveal tool share: each is pushed along a track on
// the nail by finger drags, following the finger on screen, may overshoot its bounds a little
// and springs back inside them.
#include <glm/glm.hpp>

namespace eng {
class Component;
}

struct TrackBounds {
  float min = 0.0f;
  float max = 0.0f;
};

namespace paintable_track {

inline constexpr float kOvershootAmount = 0.3f;
inline constexpr float kDumpedSpeed = 3.0f;
// The tool's move for the finger's move on screen: 1 keeps the tool under the finger.
inline constexpr float kSensitivity = 1.0f;

// Holds one coordinate at most kOvershootAmount outside the bounds, then eases it back toward the
// bound it crossed at kDumpedSpeed.
float Clamp(float value, TrackBounds bounds, float dt);
// Clamps x by the horizontal and z by the vertical bounds.
void ClampPosition(glm::vec3& local, TrackBounds horizontal, TrackBounds vertical, float dt);
// A normalised drag event as the tool's move on its track, in the track's frame: x is the
// sideways move, y the move along the track (local z), so that the tool follows the finger on
// screen through the main camera.
glm::vec2 TrackMove(const eng::Component& tool, glm::vec2 drag);

}  // namespace paintable_track
