#pragma once
// Paints straight onto a texture's uv space (a flat preview, a UI canvas, tests): Press at a uv,
// Drag to the next ones (dabs evenly spaced in between), Release.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/painting/StrokeSpacer.h"

namespace eng {

class PaintBrush;
class PaintableTexture;

class UvPainter : public ComponentOf<UvPainter> {
 public:
  UvPainter() = default;
  UvPainter(const UvPainter& other) : ComponentOf(other), target(other.target), brush(other.brush) {}

  Handle<PaintableTexture> target;  // none: the PaintableTexture on this object
  Handle<PaintBrush> brush;         // none: the PaintBrush on this object

  // Each answers the number of dabs laid.
  int Press(glm::vec2 uv);
  int Drag(glm::vec2 uv);
  void Release();
  bool pressed() const { return pressed_; }

 private:
  int StrokeTo(glm::vec2 uv);

  StrokeSpacer spacer_;
  glm::vec2 last_{0.0f};
  bool pressed_ = false;
};

}  // namespace eng
