#pragma once
// The decoration's pictures and masks, drawn by code and registered by the paths the game loads:
//   "Prefab/Textures/New/" + pattern id           where the colour shows on the nail (alpha)
//   "Prefab/Stencil/PaintableArea/" + pattern id  where the colour lands on the stencil sheet
//   "Prefab/Stencil/InverseStencil/" + pattern id the stencil sheet with its cut-outs
//   "Prefab/Stencil/BottleImages/" + colour name  a polish bottle ("None": the skip bottle)
//   "Prefab/Stencil/VipBottleImages/" + VIP colour name
// All masks use the nail plate's uvs (u across, v from cuticle to tip).
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"

namespace eng {
class Assets;
class Sprite;
class Texture;
}  // namespace eng

namespace decoration_pictures {

inline constexpr int kMaskSize = 256;

std::shared_ptr<eng::Texture> NailMask(int pattern);
std::shared_ptr<eng::Texture> StencilMask(int pattern);
std::shared_ptr<eng::Texture> StencilPicture(int pattern);
// The pattern as the pattern list shows it: a nail with the pattern in pink.
std::shared_ptr<eng::Sprite> PatternSprite(int pattern);
// A polish bottle filled with the colours from top to bottom; no colours: the skip bottle.
std::shared_ptr<eng::Sprite> BottleSprite(const std::vector<eng::Color>& colors, bool sparkles);
// A vertical gradient through the colours (first at the tip), with fine sparkles when asked.
std::shared_ptr<eng::Texture> PolishTexture(const std::vector<eng::Color>& colors, bool sparkles);

void RegisterDecorationPictures(eng::Assets& assets);

}  // namespace decoration_pictures
