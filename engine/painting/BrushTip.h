#pragma once
// Brush tip pictures made by code, and how a dab reads its tip.
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

struct Brush;

class BrushTip {
 public:
  // A white round tip whose alpha falls off as 1 - d^hardness (hardness as on Brush).
  static std::shared_ptr<Texture> SoftRound(int size = 64, float hardness = 2.0f);
  // A pattern tip from any picture: its luminance times its alpha becomes the tip's alpha, so a
  // black-on-white stencil drawing or a transparent sticker both work.
  static std::shared_ptr<Texture> FromPicture(const Texture& picture);
  // The tip's strength at (dx, dy) in brush units (-1..1 on each axis, before turning);
  // 0 outside the tip's square.
  static float Weight(const Brush& brush, float dx, float dy);
};

}  // namespace eng
