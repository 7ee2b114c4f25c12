#pragma once
// The hub's pictures, drawn by code and registered by the paths the screens load
// (progress/ItemPictures.h):
//   item_pictures::RequestNail(shape)     a polished nail of that shape (request bubble)
//   item_pictures::NailShapeImage(shape)  a nude nail with a white tip (next unlock)
//   item_pictures::PowderTin(powder)      a jar of that powder in its colours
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
