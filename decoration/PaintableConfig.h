#pragma once
// Settings of the polish painting: the colours offered (in button order, the first is where a
// pass starts), the paint texture's size and the brush in its two passes. Radii are in the nail's
// uv units (1 = the nail's width), so the look does not depend on the size of the hand model.
#include <memory>
#include <vector>

#include "decoration/PaintableColorConfig.h"

namespace eng {
class GameObject;
}

struct PaintableConfig {
  eng::GameObject* colorChangeButtonPrefab = nullptr;  // carries PaintableColorChangeButtonView
  std::vector<std::shared_ptr<const PaintableColorConfig>> availableColors;
  int renderTextureSize = 128;
  float paintRadius = 0.04f;
  float paintHardness = 3.0f;
  float blurRadius = 0.2f;
  float blurHardness = 1000000.0f;
  // The broad band the stripe tool of a layered nail lays.
  float stripeRadius = 0.27f;
  // Strokes the undo button can take back during one paint pass.
  int undoStrokes = 16;
};
