/*
 * Turns a camera's lens and transform into matrices and converts points between world, viewport
 * and screen pixels. The input's screen size gives the pixel rectangle, which gives the aspect,
 * which shapes the projection. The space is left-handed, so view z grows ahead of the camera, and
 * the conversions carry it as depth. Enabled cameras join the runtime's RenderRegistry, where
 * FindMain searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

glm::vec2 Camera::screenSize() const {
  Runtime* rt = Runtime::TryCurrent();
  // Without a current runtime a portrait screen is assumed, so the aspect can still be computed.
  if (!rt) return {1080.0f, 1920.0f};
  return {static_cast<float>(std::max(1, rt->input().screenWidth())),
          static_cast<float>(std::max(1, rt->input().screenHeight()))};
}

glm::vec4 Camera::pixelRect() const {
  glm::vec2 s = screenSize();
  return {rect.x * s.x, rect.y * s.y, rect.z * s.x, rect.w * s.y};
}

float Camera::aspect() const {
  glm::vec4 r = pixelRect();
  return r.w > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = gameObject()->transform();
  // Scale does not change what a camera sees.
  glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const { return projectionMatrix(aspect()); }

glm::mat4 Camera::projectionMatrix(float a) const {
  // Near stays above zero and far stays beyond near, so equal or reversed planes cannot cause a
  // division by zero in the projection.
  float nearZ = std::max(1e-4f, nearClipPlane);
  float farZ = std::max(nearZ + 1e-3f, farClipPlane);
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * a;
    return glm::orthoLH_NO(-w, w, -h, h, nearZ, farZ);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), a, nearZ, farZ);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = projectionMatrix() * view;
  // Under perspective, w is near zero for a point level with the camera; it maps to the viewport
  // centre instead of being divided.
  glm::vec3 ndc = std::abs(clip.w) > 1e-12f ? glm::vec3(clip) / clip.w : glm::vec3(0.0f);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 vp = WorldToViewportPoint(world);
  glm::vec4 r = pixelRect();
  return {r.x + vp.x * r.z, r.y + vp.y * r.w, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  glm::vec4 r = pixelRect();
  // Pixels become -1..1 across the camera's rectangle: x = 810 in a full 1080 wide view gives 810
  // / 1080 * 2 - 1 = 0.5.
  glm::vec2 ndc((screen.x - r.x) / std::max(1.0f, r.z) * 2.0f - 1.0f, (screen.y - r.y) / std::max(1.0f, r.w) * 2.0f - 1.0f);
  glm::vec3 viewPoint;
  if (orthographic) {
    viewPoint = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screen.z};
  } else {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    viewPoint = {ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z};
  }
  return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(viewPoint, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const Transform& t = gameObject()->transform();
  if (orthographic) {
    glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    return {origin, t.forward()};
  }
  glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClipPlane});
  // Two points on the same pixel, one unit apart in depth, give the direction. The ray starts on
  // the near plane, not at the camera.
  glm::vec3 farPoint = ScreenToWorldPoint({screen, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::OnEnable() { RenderRegistry::Of(runtime()).cameras.Add(this, renderSlot_); }
void Camera::OnDisable() { renderSlot_.Leave(); }

bool Camera::IsDrawing() const {
  return enabled() && !isDestroying() && gameObject() && gameObject()->activeInHierarchy();
}

Camera* Camera::main() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? FindMain(*rt) : nullptr;
}

Camera* Camera::FindMain(Runtime& runtime) {
  // A tagged camera wins even when an untagged one comes earlier in the registry; the result is
  // null if none is drawing.
  Camera* first = nullptr;
  for (Camera* c : RenderRegistry::Of(runtime).cameras.items()) {
    if (!c->IsDrawing()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace eng
