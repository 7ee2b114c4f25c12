#pragma once
// The pictures of the nail shapes and powders, by their enumerations: the content draws one for
// each value under these paths, and the salon front, the powdering screen, the scoring screen and
// the collection load them from here, so a path is written once and a value always names one.
#include <string>
#include <string_view>

#include "progress/GameEnums.h"

namespace item_pictures {

// The folders; a picture's path is its folder plus the value's name ("Prefab/PowderTins/Peach").
inline constexpr std::string_view kPowderTins = "Prefab/PowderTins/";
inline constexpr std::string_view kNailShapeImages = "Prefab/NailShapeImages/";
inline constexpr std::string_view kRequestNails = "Prefab/CustomerRequestNails/";

// A jar of the powder in its colours.
std::string PowderTin(Powder powder);
// A nude nail of the shape with a white tip (pickers, next unlock, collection).
std::string NailShapeImage(NailShape shape);
// A polished nail of the shape (the customer's request bubble).
std::string RequestNail(NailShape shape);

}  // namespace item_pictures
