#pragma once
// The polish palette of free painting and layered nails: fourteen colours, each with its button
// picture (a little bottle, registered as "Prefab/Polish/BottleImages/<name>") and the glossy
// bottle material of the bottle on the table.
#include <memory>
#include <vector>

#include "decoration/PaintableColorConfig.h"

namespace eng {
class Assets;
}

namespace polish_colors {

inline constexpr const char* kPicturePath = "Prefab/Polish/BottleImages/";

// Every colour in button order (made once, shared by every caller).
const std::vector<std::shared_ptr<const PaintableColorConfig>>& All();
// The button picture of one colour, drawn by code.
std::shared_ptr<eng::Sprite> MakeBottleSprite(eng::Color color);
void RegisterPictures(eng::Assets& assets);

}  // namespace polish_colors
