#pragma once
// Scales a canvas with the screen: the UI is authored on a reference resolution (1080x1920
// portrait) and shown at the size the window has, blending between matching the width and the
// height (0.5 is the usual phone setting). On the canvas object.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"

namespace eng {

class CanvasScaler : public ComponentOf<CanvasScaler>, public UiChangeSource {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
  float scaleFactor = 1.0f;         // ConstantPixelSize only

  // Canvas units -> pixels for a screen of this size.
  float ScaleFor(int screenWidth, int screenHeight) const;

  void WriteLayoutKey(UiChangeKey& key) const override;
};

}  // namespace eng
