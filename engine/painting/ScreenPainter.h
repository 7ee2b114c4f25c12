#pragma once
// Paints where the finger touches a paintable mesh, seen through a camera (the main camera
// unless one is set). By itself it follows the runtime's pointer while enabled; with
// readPointer off, feed it from touch callbacks: Press, Drag (every frame), Release.
//
//   auto* painter = obj->AddComponent<eng::ScreenPainter>();   // PaintBrush on the same object
//   painter->OnPainted.Add([&](glm::vec3 p) { tool->target = p; });
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/painting/RayStroke.h"

namespace eng {

class Camera;
class PaintBrush;
class PaintableMesh;

class ScreenPainter : public ComponentOf<ScreenPainter> {
 public:
  ScreenPainter() = default;
  ScreenPainter(const ScreenPainter& other);

  Handle<Camera> camera;      // none: the main camera
  Handle<PaintBrush> brush;   // none: the PaintBrush on this object
  std::vector<Handle<PaintableMesh>> targets;  // none: every live paintable mesh
  bool readPointer = true;    // follow the runtime's pointer in Update
  bool ignorePointerOverUi = true;
  float maxDistance = std::numeric_limits<float>::infinity();

  // The world point of every dab laid.
  Event<glm::vec3> OnPainted;
  // A finger came down: a new stroke begins (raised before its first dab).
  Event<> OnStrokeStarted;

  void Press(glm::vec2 screen);
  void Drag(glm::vec2 screen);
  void Release(glm::vec2 screen);
  bool pressed() const { return pressed_; }

  void Update() override;
  void OnDisable() override;

 private:
  Camera* ActiveCamera() const;
  const Brush* ActiveBrush();
  void PaintTo(glm::vec2 screen);

  RayStroke stroke_;
  glm::vec2 last_{0.0f};
  bool pressed_ = false;
  bool warned_ = false;
};

}  // namespace eng
