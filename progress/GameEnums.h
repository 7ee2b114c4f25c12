#pragma once
// The enumerations that name the game's content. Their names double as asset names: screens load
// pictures and prefabs at a folder plus the value's name (item_pictures::PowderTin(powder)),
// so ToString gives exactly the enumerator's spelling and the Parse functions read it back.
// Values are stored as 32-bit integers; tools are stored one-based in the saved record.
#include <optional>
#include <string_view>

enum class NailShape { Oval, Stiletto, Coffin, Lipstick, Mountain_Peak, Edge, Stiletto_Square };

enum class Powder {
  Peach,
  Pink,
  Lavender,
  Pastel_Blue,
  Copper_Glitter,
  Neon_Yellow,
  Pink_Ombre,
  Diamond_Black,
  Classic_White,
  Midnight_Blue,
  Astral_Pink,
  Green_Escape,
  Beach_Vibe
};

enum class StencilColor {
  None,
  White,
  Orange,
  LightGreen,
  Yellow,
  SkyBlue,
  Red,
  Pink,
  DarkGreen,
  Black,
  Purple,
  Brown,
  Yellow_Orange_Red,
  Green_Yellow,
  White_Pink,
  SkyBlue_Pink,
  Black_Purple,
  DarkGreen_Black,
  Orange_Purple,
  Red_White
};

enum class VipStencilColor {
  BlueTeal,
  GreenBlueWhite,
  PurpleBluePink,
  PurpleYellowPink,
  WhiteBlack,
  WhiteTeal,
  WhiteYellowOrange,
  YellowRed
};

enum class Filing { FilingA, FilingB, FilingC, FilingD, FilingE, FilingF, FilingG, FilingH };
enum class Sticker { StickerA, StickerB, StickerC, StickerD, StickerE, StickerF, StickerG, StickerH, StickerI };
enum class Machine { MachineA, MachineB, MachineC, MachineD, MachineE, MachineF, MachineG };
enum class Interior { InteriorA, InteriorB, InteriorC, InteriorD, InteriorE, InteriorF };
enum class Wall { WallA, WallB, WallC, WallD, WallE, WallF };
enum class Floor { FloorA, FloorB, FloorC, FloorD, FloorE, FloorF };
enum class ItemStatus { Locked, Unlocked, Unclaimed };

// Number of values of each enumeration (the hub walks the tools 1..count, for example).
inline constexpr int NAIL_SHAPE_COUNT = 7;
inline constexpr int POWDER_COUNT = 13;
inline constexpr int STENCIL_COLOR_COUNT = 20;
inline constexpr int VIP_STENCIL_COLOR_COUNT = 8;
inline constexpr int FILING_COUNT = 8;
inline constexpr int STICKER_COUNT = 9;
inline constexpr int MACHINE_COUNT = 7;
inline constexpr int INTERIOR_COUNT = 6;
inline constexpr int WALL_COUNT = 6;
inline constexpr int FLOOR_COUNT = 6;
inline constexpr int ITEM_STATUS_COUNT = 3;

// The enumerator's name, e.g. "Mountain_Peak"; the empty text for a value outside the enumeration.
const char* ToString(NailShape value);
const char* ToString(Powder value);
const char* ToString(StencilColor value);
const char* ToString(VipStencilColor value);
const char* ToString(Filing value);
const char* ToString(Sticker value);
const char* ToString(Machine value);
const char* ToString(Interior value);
const char* ToString(Wall value);
const char* ToString(Floor value);
const char* ToString(ItemStatus value);

// The value with exactly this name (case-sensitive), or nothing.
std::optional<NailShape> ParseNailShape(std::string_view name);
std::optional<Powder> ParsePowder(std::string_view name);
std::optional<StencilColor> ParseStencilColor(std::string_view name);
std::optional<VipStencilColor> ParseVipStencilColor(std::string_view name);
std::optional<Filing> ParseFiling(std::string_view name);
std::optional<Sticker> ParseSticker(std::string_view name);
std::optional<Machine> ParseMachine(std::string_view name);
std::optional<Interior> ParseInterior(std::string_view name);
std::optional<Wall> ParseWall(std::string_view name);
std::optional<Floor> ParseFloor(std::string_view name);
std::optional<ItemStatus> ParseItemStatus(std::string_view name);
