#pragma once
// Turns a finger's motion on screen into a tool's motion in its own plane, so that the tool's
// picture follows the finger whichever way its rig is turned, scaled or mirrored under its
// parents. Every draggable tool moves through this one mapping: the point under the finger
// before and after the move, both on the plane the tool slides in, give the world motion, and
// the tool's parent frame turns it into the local motion the tool adds to its position.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Camera;
class Input;
class Transform;
}  // namespace eng

class ToolDragPlane {
 public:
  // A finger move from `screenFrom` to `screenTo` (pixels, origin bottom-left) as a move in the
  // frame of `tool`'s parent, on the plane through the tool (or through `planePoint`, the part
  // of it that should stay under the finger, such as a brush's tip below its holder) whose
  // normal is `localNormal` in that frame. Zero when the camera looks along the plane.
  static glm::vec3 LocalDelta(const eng::Camera& camera, const eng::Transform& tool, glm::vec2 screenFrom,
                              glm::vec2 screenTo, glm::vec3 localNormal = {0.0f, 1.0f, 0.0f},
                              const eng::Transform* planePoint = nullptr);
  // The same through the main camera; zero when there is none.
  static glm::vec3 LocalDelta(const eng::Transform& tool, glm::vec2 screenFrom, glm::vec2 screenTo,
                              glm::vec3 localNormal = {0.0f, 1.0f, 0.0f});
  // Share of the screen height a dragged tool keeps from the screen's edges.
  static constexpr float kViewMargin = 0.06f;
  // A finger point held that far inside the screen: a tool under the finger stays in view.
  static glm::vec2 InView(const eng::Input& input, glm::vec2 screen);
  // Where the finger was before the move that the normalised drag event reports: that event
  // carries (previous - current) / screen height.
  static glm::vec2 PreviousPointer(const eng::Input& input, glm::vec2 normalisedDrag);
  // The local move for one normalised drag event, through the main camera.
  static glm::vec3 LocalDeltaOfDrag(const eng::Input& input, const eng::Transform& tool, glm::vec2 normalisedDrag,
                                    glm::vec3 localNormal = {0.0f, 1.0f, 0.0f}, const eng::Transform* planePoint = nullptr);
};
