#pragma once
// Shapes for the UI drawn by code, with anti-aliased edges: a rounded rectangle made for
// nine-slicing (its corners are the slice borders) and a circle. White, so images tint them.
#include <memory>

#include "engine/render/Sprite.h"

namespace eng {
class Assets;
}

// Corner radius in texture pixels; the sprite's borders are set so a Sliced image keeps the
// corners round at any size (scale them with the image's pixelsPerUnitMultiplier).
std::shared_ptr<eng::Sprite> MakeRoundedRectSprite(int radius);
std::shared_ptr<eng::Sprite> MakeCircleSprite(int diameter);
// The paths the two shapes are registered under.
inline constexpr const char* kRoundedRectSprite = "UI/RoundedRect";  // radius 64
inline constexpr const char* kCircleSprite = "UI/Circle";            // diameter 128
void RegisterUiSprites(eng::Assets& assets);
