/*
 * Turns the game's enumeration values into their text names and back, with one constant table for
 * each enumeration. A name stands at the position equal to its enumerator's integer value, so
 * ToString is a bounds-checked index and the Parse functions search the same table and turn the
 * position found back into a value. Both directions stay right only while each table keeps the
 * order of its enumeration in the header.
 */
#include "progress/GameEnums.h"

#include <array>

namespace {

// The array size comes from the header's count. Too many names fail to compile, but too few
// compile and leave null pointers at the end, which NameOf would hand out and ValueOf would
// compare against. A new enumerator therefore needs its count and its name changed together.
constexpr std::array<const char*, NAIL_SHAPE_COUNT> kNailShapeNames = {
    "Oval", "Stiletto", "Coffin", "Lipstick", "Mountain_Peak", "Edge", "Stiletto_Square"};
constexpr std::array<const char*, POWDER_COUNT> kPowderNames = {
    "Peach",         "Pink",          "Lavender",     "Pastel_Blue", "Copper_Glitter",
    "Neon_Yellow",   "Pink_Ombre",    "Diamond_Black", "Classic_White", "Midnight_Blue",
    "Astral_Pink",   "Green_Escape",  "Beach_Vibe"};
// "None" is an ordinary entry at position 0: parsing it gives StencilColor::None, which differs
// from the empty optional for an unknown name.
constexpr std::array<const char*, STENCIL_COLOR_COUNT> kStencilColorNames = {
    "None",          "White",          "Orange",       "LightGreen",       "Yellow",
    "SkyBlue",       "Red",            "Pink",         "DarkGreen",        "Black",
    "Purple",        "Brown",          "Yellow_Orange_Red", "Green_Yellow", "White_Pink",
    "SkyBlue_Pink",  "Black_Purple",   "DarkGreen_Black",   "Orange_Purple", "Red_White"};
constexpr std::array<const char*, VIP_STENCIL_COLOR_COUNT> kVipStencilColorNames = {
    "BlueTeal",   "GreenBlueWhite", "PurpleBluePink",    "PurpleYellowPink",
    "WhiteBlack", "WhiteTeal",      "WhiteYellowOrange", "YellowRed"};
constexpr std::array<const char*, FILING_COUNT> kFilingNames = {
    "FilingA", "FilingB", "FilingC", "FilingD", "FilingE", "FilingF", "FilingG", "FilingH"};
constexpr std::array<const char*, STICKER_COUNT> kStickerNames = {
    "StickerA", "StickerB", "StickerC", "StickerD", "StickerE",
    "StickerF", "StickerG", "StickerH", "StickerI"};
constexpr std::array<const char*, MACHINE_COUNT> kMachineNames = {
    "MachineA", "MachineB", "MachineC", "MachineD", "MachineE", "MachineF", "MachineG"};
constexpr std::array<const char*, INTERIOR_COUNT> kInteriorNames = {
    "InteriorA", "InteriorB", "InteriorC", "InteriorD", "InteriorE", "InteriorF"};
constexpr std::array<const char*, WALL_COUNT> kWallNames = {"WallA", "WallB", "WallC",
                                                            "WallD", "WallE", "WallF"};
constexpr std::array<const char*, FLOOR_COUNT> kFloorNames = {"FloorA", "FloorB", "FloorC",
                                                              "FloorD", "FloorE", "FloorF"};
constexpr std::array<const char*, ITEM_STATUS_COUNT> kItemStatusNames = {"Locked", "Unlocked",
                                                                         "Unclaimed"};

// One template serves every enumeration; E and N are deduced from the value and from the table
// passed with it.
template <class E, std::size_t N>
const char* NameOf(E value, const std::array<const char*, N>& names) {
  const auto index = static_cast<int>(value);
  // A scoped enumeration can hold any int through a cast, for example one read from a saved
  // number, so both ends are tested. NailShape has 7 names: 6 gives "Stiletto_Square", while 7 and
  // -1 give the empty text.
  if (index < 0 || index >= static_cast<int>(N)) return "";
  return names[static_cast<std::size_t>(index)];
}

// E appears only in the return type and cannot be deduced, so callers name it:
// ValueOf<Powder>(...).
template <class E, std::size_t N>
std::optional<E> ValueOf(std::string_view name, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    // The string_view comparison looks at content and length, not at pointers. "Coffin" matches at
    // i = 2 and becomes NailShape::Coffin; "coffin" matches nothing.
    if (name == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

// The argument's type selects the overload and with it the table. The pointer refers to a string
// literal, so callers may keep it and must not free it.
const char* ToString(NailShape value) { return NameOf(value, kNailShapeNames); }
const char* ToString(Powder value) { return NameOf(value, kPowderNames); }
const char* ToString(StencilColor value) { return NameOf(value, kStencilColorNames); }
const char* ToString(VipStencilColor value) { return NameOf(value, kVipStencilColorNames); }
const char* ToString(Filing value) { return NameOf(value, kFilingNames); }
const char* ToString(Sticker value) { return NameOf(value, kStickerNames); }
const char* ToString(Machine value) { return NameOf(value, kMachineNames); }
const char* ToString(Interior value) { return NameOf(value, kInteriorNames); }
const char* ToString(Wall value) { return NameOf(value, kWallNames); }
const char* ToString(Floor value) { return NameOf(value, kFloorNames); }
const char* ToString(ItemStatus value) { return NameOf(value, kItemStatusNames); }

// Parsing needs a separate function name for each enumeration, because overloads cannot differ by
// return type alone.
std::optional<NailShape> ParseNailShape(std::string_view name) {
  return ValueOf<NailShape>(name, kNailShapeNames);
}
std::optional<Powder> ParsePowder(std::string_view name) { return ValueOf<Powder>(name, kPowderNames); }
std::optional<StencilColor> ParseStencilColor(std::string_view name) {
  return ValueOf<StencilColor>(name, kStencilColorNames);
}
std::optional<VipStencilColor> ParseVipStencilColor(std::string_view name) {
  return ValueOf<VipStencilColor>(name, kVipStencilColorNames);
}
std::optional<Filing> ParseFiling(std::string_view name) { return ValueOf<Filing>(name, kFilingNames); }
std::optional<Sticker> ParseSticker(std::string_view name) {
  return ValueOf<Sticker>(name, kStickerNames);
}
std::optional<Machine> ParseMachine(std::string_view name) {
  return ValueOf<Machine>(name, kMachineNames);
}
std::optional<Interior> ParseInterior(std::string_view name) {
  return ValueOf<Interior>(name, kInteriorNames);
}
std::optional<Wall> ParseWall(std::string_view name) { return ValueOf<Wall>(name, kWallNames); }
std::optional<Floor> ParseFloor(std::string_view name) { return ValueOf<Floor>(name, kFloorNames); }
std::optional<ItemStatus> ParseItemStatus(std::string_view name) {
  return ValueOf<ItemStatus>(name, kItemStatusNames);
}
