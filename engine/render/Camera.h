#pragma once
// A camera: the view through its object's transform (looking along +z, y up) with a
// perspective or orthographic lens. Cameras draw in order of `depth`; the first clears.
//
// Screen points are pixels with the origin at the bottom-left (the Input convention); the screen
// size comes from the runtime's input.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

class Runtime;

class Camera : public ComponentOf<Camera> {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  bool orthographic = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0.0f;
  int cullingMask = ~0;  // layers drawn (bit per layer)
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport in 0..1 of the screen

  // Screen size in pixels (from the input) and the part of it this camera covers.
  glm::vec2 screenSize() const;
  glm::vec4 pixelRect() const;
  float aspect() const;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;

  // z of the screen point / result is the distance along the view axis in world units.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  bool IsDrawing() const;  // object active and component enabled

  // The camera tagged "MainCamera" in the active or kept scenes, else the first enabled one.
  static Camera* main();
  static Camera* FindMain(Runtime& runtime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderSlot renderSlot_;
};

}  // namespace eng
