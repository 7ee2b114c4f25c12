#pragma once
// The brush as a scene component: painters on the same object (or pointed at it) paint with
// these settings, and game code changes them between passes (colour, blur, radius).
#include "engine/core/Component.h"
#include "engine/painting/Brush.h"

namespace eng {

class PaintBrush : public ComponentOf<PaintBrush> {
 public:
  Brush brush;

  void SetBlendMode(BlendMode mode) { brush.blendMode = mode; }
  void SetColor(const Color& color) { brush.color = color; }
  void SetRadius(float radius) { brush.radius = radius; }
  void SetHardness(float hardness) { brush.hardness = hardness; }
  void SetOpacity(float opacity) { brush.opacity = opacity; }
};

}  // namespace eng
