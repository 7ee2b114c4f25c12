#include "engine/painting/Brush.h"

#include <algorithm>
#include <cmath>

namespace eng {

const char* BlendModeName(BlendMode mode) {
  switch (mode) {
    case BlendMode::AlphaBlend: return "AlphaBlend";
    case BlendMode::Premultiplied: return "Premultiplied";
    case BlendMode::Replace: return "Replace";
    case BlendMode::Additive: return "Additive";
    case BlendMode::Multiply: return "Multiply";
    case BlendMode::Subtract: return "Subtract";
    case BlendMode::Erase: return "Erase";
    case BlendMode::Max: return "Max";
    case BlendMode::Min: return "Min";
    case BlendMode::Blur: return "Blur";
    case BlendMode::Mask: return "Mask";
  }
  return "?";
}

float Brush::Falloff(float d2) const {
  if (d2 >= 1.0f) return 0.0f;
  // A non-positive hardness would give no paint at all; treat it as the softest cone.
  const float h = std::max(hardness, 0.01f);
  // (d^2)^(h/2) = d^h without the square root.
  return 1.0f - std::pow(std::max(d2, 0.0f), h * 0.5f);
}

float Brush::StepLength() const { return std::max(std::abs(radius) * std::max(spacing, 0.01f), 1e-5f); }

}  // namespace eng
