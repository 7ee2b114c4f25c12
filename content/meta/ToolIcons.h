#pragma once
// The tools screen's icons, drawn by code and registered by the paths the screen loads:
//   "Prefab/Tools/FilerIcons/" + Filing name     a nail file or buffer in its colours
//   "Prefab/Tools/StickerIcons/" + Sticker name  a sticker shape (star, heart, flower, ...)
//   "Prefab/Tools/MachineIcons/" + Machine name  a nail drill pen with its bit
#include <memory>

#include "progress/GameEnums.h"

namespace eng {
class Assets;
class Sprite;
}  // namespace eng

std::shared_ptr<eng::Sprite> MakeFilerIcon(Filing filer);
std::shared_ptr<eng::Sprite> MakeStickerIcon(Sticker sticker);
std::shared_ptr<eng::Sprite> MakeMachineIcon(Machine machine);

void RegisterToolIcons(eng::Assets& assets);
