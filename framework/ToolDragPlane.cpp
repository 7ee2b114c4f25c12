#include "framework/ToolDragPlane.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// Views that look within this of edge-on to the plane give no usable point under the finger.
constexpr float kEdgeOn = 1e-4f;

bool PointOnPlane(const eng::Camera& camera, glm::vec2 screen, glm::vec3 point, glm::vec3 normal, glm::vec3& hit) {
  const eng::Ray ray = camera.ScreenPointToRay(screen);
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < kEdgeOn) return false;
  const float t = glm::dot(point - ray.origin, normal) / facing;
  if (t <= 0.0f) return false;
  hit = ray.GetPoint(t);
  return true;
}

}  // namespace

glm::vec3 ToolDragPlane::LocalDelta(const eng::Camera& camera, const eng::Transform& tool, glm::vec2 screenFrom,
                                    glm::vec2 screenTo, glm::vec3 localNormal, const eng::Transform* planePoint) {
  const eng::Transform* frame = tool.parent();
  const glm::mat4 toLocal = frame ? frame->worldToLocalMatrix() : glm::mat4(1.0f);
  // A normal turns with the inverse transpose, so a squashed frame keeps its plane.
  glm::vec3 normal = glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f));
  if (glm::length(normal) < 1e-12f) return glm::vec3(0.0f);
  normal = glm::normalize(normal);
  const glm::vec3 through = planePoint ? planePoint->position() : tool.position();
  glm::vec3 from, to;
  if (!PointOnPlane(camera, screenFrom, through, normal, from) || !PointOnPlane(camera, screenTo, through, normal, to)) {
    return glm::vec3(0.0f);
  }
  glm::vec3 local = glm::vec3(toLocal * glm::vec4(to - from, 0.0f));
  // Only the part in the plane: rounding must not lift the tool off it.
  const glm::vec3 n = glm::normalize(localNormal);
  return local - n * glm::dot(local, n);
}

glm::vec3 ToolDragPlane::LocalDelta(const eng::Transform& tool, glm::vec2 screenFrom, glm::vec2 screenTo,
                                    glm::vec3 localNormal) {
  const eng::Camera* camera = eng::Camera::main();
  return camera ? LocalDelta(*camera, tool, screenFrom, screenTo, localNormal) : glm::vec3(0.0f);
}

glm::vec2 ToolDragPlane::InView(const eng::Input& input, glm::vec2 screen) {
  const float margin = kViewMargin * static_cast<float>(input.screenHeight());
  const glm::vec2 size(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  if (size.x <= 2.0f * margin || size.y <= 2.0f * margin) return screen;
  return glm::clamp(screen, glm::vec2(margin), size - glm::vec2(margin));
}

glm::vec2 ToolDragPlane::PreviousPointer(const eng::Input& input, glm::vec2 normalisedDrag) {
  const float height = static_cast<float>(input.screenHeight() > 0 ? input.screenHeight() : 1);
  return input.mousePosition() + normalisedDrag * height;
}

glm::vec3 ToolDragPlane::LocalDeltaOfDrag(const eng::Input& input, const eng::Transform& tool, glm::vec2 normalisedDrag,
                                          glm::vec3 localNormal, const eng::Transform* planePoint) {
  const eng::Camera* camera = eng::Camera::main();
  return camera ? LocalDelta(*camera, tool, PreviousPointer(input, normalisedDrag), input.mousePosition(), localNormal, planePoint)
                : glm::vec3(0.0f);
}
