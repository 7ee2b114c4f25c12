#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CanvasScaler::WriteLayoutKey(UiChangeKey& key) const {
  key.Add(uiScaleMode);
  key.Add(referenceResolution);
  key.Add(matchWidthOrHeight);
  key.Add(scaleFactor);
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blend in log space so that a screen twice as wide and half as tall keeps scale 1 at 0.5.
  const float logW = std::log2(screenWidth / referenceResolution.x);
  const float logH = std::log2(screenHeight / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::max(std::exp2(logW + (logH - logW) * match), 1e-4f);
}

}  // namespace eng
