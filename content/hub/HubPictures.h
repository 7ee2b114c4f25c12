#pragma once
// The hub's pictures, drawn by code and registered by the paths the screens load:
//   "Prefab/CustomerRequestNails/" + nail shape  a polished nail of that shape (request bubble)
//   "Prefab/NailShapeImages/" + nail shape       a nude nail with a white tip (next unlock)
//   "Prefab/PowderTins/" + powder                a jar of that powder in its colours
// An unknown name loads as nothing (the asset store logs it).
#include <memory>
#include <string_view>

#include "progress/GameEnums.h"

namespace eng {
class Assets;
class Sprite;
}  // namespace eng

std::shared_ptr<eng::Sprite> MakeRequestNailSprite(NailShape shape);
std::shared_ptr<eng::Sprite> MakeNailShapeSprite(NailShape shape);
std::shared_ptr<eng::Sprite> MakePowderTinSprite(Powder powder);

void RegisterHubPictures(eng::Assets& assets);
