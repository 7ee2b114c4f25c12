#include "progress/ItemPictures.h"

namespace item_pictures {

namespace {

std::string In(std::string_view folder, const char* name) { return std::string(folder) + name; }

}  // namespace

std::string PowderTin(Powder powder) { return In(kPowderTins, ToString(powder)); }
std::string NailShapeImage(NailShape shape) { return In(kNailShapeImages, ToString(shape)); }
std::string RequestNail(NailShape shape) { return In(kRequestNails, ToString(shape)); }

}  // namespace item_pictures
