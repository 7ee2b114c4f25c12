/*
 * Holds the game's fixed balance data: unlock levels, shop prices and one customer request per
 * level, plus three lookups that turn an enumerator into colours or texture placement. Nothing
 * here changes at run time, and the lookups depend on their argument alone. The tables are tied to
 * each other: a request names only shapes and powders whose unlock level has been reached, and the
 * row of an unlock level features the new item, as level 43 does with Diamond_Black. Moving an
 * unlock therefore means checking the request rows around it. Each request row sets exactly one of
 * its two flags.
 */
#include "progress/Config.h"

// The four counts add up to 15; taken one after another they end at 3, 6, 10 and 15 levels.
const std::array<int, 4> Config::LEVELS_PER_MILESTONE = {3, 3, 4, 5};

// Seven nail shapes and thirteen powders, each listed once and in ascending level order. The gaps
// widen as the game goes on: 2 levels up to level 7, 4 up to level 35, then 8 up to level 91.
// After level 1 the items sit on odd levels and the tools of the next table on even ones, so no
// later level unlocks both. A new entry also needs the array size raised, here and in the
// declaration.
const std::array<ItemUnlockLevel, 20> Config::ITEM_UNLOCK_LEVELS = {{
    {Item(NailShape::Oval), 1},
    {Item(Powder::Peach), 1},
    {Item(Powder::Pink), 1},
    {Item(NailShape::Stiletto), 3},
    {Item(Powder::Lavender), 5},
    {Item(NailShape::Coffin), 7},
    {Item(Powder::Pastel_Blue), 11},
    {Item(NailShape::Lipstick), 15},
    {Item(Powder::Copper_Glitter), 19},
    {Item(NailShape::Mountain_Peak), 23},
    {Item(Powder::Neon_Yellow), 27},
    {Item(NailShape::Edge), 31},
    {Item(Powder::Pink_Ombre), 35},
    {Item(Powder::Diamond_Black), 43},
    {Item(NailShape::Stiletto_Square), 51},
    {Item(Powder::Classic_White), 59},
    {Item(Powder::Midnight_Blue), 67},
    {Item(Powder::Astral_Pink), 75},
    {Item(Powder::Green_Escape), 83},
    {Item(Powder::Beach_Vibe), 91},
}};

// From level 6 on the unlocks cycle sticker, filer, machine, one every 4 levels.
const std::array<ToolUnlockLevel, 24> Config::TOOL_UNLOCK_LEVELS = {{
    {Tool(Filing::FilingA), 1},
    {Tool(Filing::FilingB), 1},
    {Tool(Filing::FilingC), 1},
    {Tool(Sticker::StickerA), 1},
    {Tool(Sticker::StickerB), 1},
    {Tool(Sticker::StickerC), 1},
    {Tool(Machine::MachineA), 1},
    {Tool(Machine::MachineB), 1},
    {Tool(Machine::MachineC), 1},
    {Tool(Sticker::StickerD), 6},
    {Tool(Filing::FilingD), 10},
    {Tool(Machine::MachineD), 14},
    {Tool(Sticker::StickerE), 18},
    {Tool(Filing::FilingE), 22},
    {Tool(Machine::MachineE), 26},
    {Tool(Sticker::StickerF), 30},
    {Tool(Filing::FilingF), 34},
    {Tool(Machine::MachineF), 38},
    {Tool(Sticker::StickerG), 42},
    {Tool(Filing::FilingG), 46},
    {Tool(Machine::MachineG), 50},
    {Tool(Sticker::StickerH), 54},
    {Tool(Filing::FilingH), 58},
    {Tool(Sticker::StickerI), 62},
}};

// In each of the three price tables the price rises with the index. This one adds up to 2450. The
// size is fixed at 4, so a removed number would leave a price of 0 in the last place instead of a
// shorter table.
const std::array<int, 4> Config::INTERIOR_PRICES = {110, 350, 590, 1400};
// Adds up to 2050. Index 1 is the one place where a wall costs more than the interior entry, 370
// against 350.
const std::array<int, 4> Config::WALL_PRICES = {90, 370, 530, 1060};
// Adds up to 1770, the lowest of the three tables, which brings all twelve prices to 6270. The
// first entries of the three tables together cost 110 + 90 + 70 = 270, the last ones 3310.
const std::array<int, 4> Config::FLOOR_PRICES = {70, 350, 500, 850};

// (nail shape, powder, stencil colour, asks for the nail shape, asks for the powder), by level.
const std::array<CustomerRequest, Config::TOTAL_LEVELS> Config::CUSTOMER_REQUESTS = {{
    {NailShape::Oval, Powder::Peach, StencilColor::White, true, false},  // 1
    {NailShape::Oval, Powder::Pink, StencilColor::None, false, true},  // 2
    {NailShape::Stiletto, Powder::Pink, StencilColor::Black, true, false},  // 3
    {NailShape::Stiletto, Powder::Peach, StencilColor::DarkGreen, false, true},  // 4
    {NailShape::Stiletto, Powder::Lavender, StencilColor::White, true, false},  // 5
    {NailShape::Oval, Powder::Lavender, StencilColor::Orange, false, true},  // 6
    {NailShape::Coffin, Powder::Peach, StencilColor::DarkGreen, true, false},  // 7
    {NailShape::Coffin, Powder::Pink, StencilColor::White, false, true},  // 8
    {NailShape::Oval, Powder::Lavender, StencilColor::White, false, true},  // 9
    {NailShape::Stiletto, Powder::Pink, StencilColor::None, true, false},  // 10
    {NailShape::Coffin, Powder::Pastel_Blue, StencilColor::Red, true, false},  // 11
    {NailShape::Stiletto, Powder::Pink, StencilColor::None, false, true},  // 12
    {NailShape::Oval, Powder::Pastel_Blue, StencilColor::Orange_Purple, true, false},  // 13
    {NailShape::Coffin, Powder::Pastel_Blue, StencilColor::DarkGreen_Black, false, true},  // 14
    {NailShape::Lipstick, Powder::Pink, StencilColor::Black, false, true},  // 15
    {NailShape::Lipstick, Powder::Lavender, StencilColor::Orange, false, true},  // 16
    {NailShape::Stiletto, Powder::Peach, StencilColor::White, true, false},  // 17
    {NailShape::Lipstick, Powder::Pastel_Blue, StencilColor::Brown, false, true},  // 18
    {NailShape::Oval, Powder::Copper_Glitter, StencilColor::None, false, true},  // 19
    {NailShape::Coffin, Powder::Copper_Glitter, StencilColor::White, true, false},  // 20
    {NailShape::Stiletto, Powder::Pastel_Blue, StencilColor::Red, true, false},  // 21
    {NailShape::Oval, Powder::Copper_Glitter, StencilColor::None, true, false},  // 22
    {NailShape::Mountain_Peak, Powder::Pink, StencilColor::Green_Yellow, false, true},  // 23
    {NailShape::Lipstick, Powder::Lavender, StencilColor::DarkGreen, false, true},  // 24
    {NailShape::Oval, Powder::Pink, StencilColor::None, true, false},  // 25
    {NailShape::Mountain_Peak, Powder::Pastel_Blue, StencilColor::Black, true, false},  // 26
    {NailShape::Coffin, Powder::Neon_Yellow, StencilColor::None, true, false},  // 27
    {NailShape::Mountain_Peak, Powder::Neon_Yellow, StencilColor::Orange_Purple, true, false},  // 28
    {NailShape::Stiletto, Powder::Copper_Glitter, StencilColor::SkyBlue, true, false},  // 29
    {NailShape::Lipstick, Powder::Pastel_Blue, StencilColor::Black_Purple, false, true},  // 30
    {NailShape::Edge, Powder::Neon_Yellow, StencilColor::DarkGreen_Black, false, true},  // 31
    {NailShape::Coffin, Powder::Pink, StencilColor::White, false, true},  // 32
    {NailShape::Edge, Powder::Pastel_Blue, StencilColor::White, false, true},  // 33
    {NailShape::Edge, Powder::Copper_Glitter, StencilColor::None, false, true},  // 34
    {NailShape::Lipstick, Powder::Pink_Ombre, StencilColor::Red, true, false},  // 35
    {NailShape::Edge, Powder::Neon_Yellow, StencilColor::Purple, true, false},  // 36
    {NailShape::Lipstick, Powder::Pink_Ombre, StencilColor::Black_Purple, false, true},  // 37
    {NailShape::Edge, Powder::Pink_Ombre, StencilColor::Green_Yellow, true, false},  // 38
    {NailShape::Oval, Powder::Lavender, StencilColor::Orange_Purple, false, true},  // 39
    {NailShape::Stiletto, Powder::Pink_Ombre, StencilColor::Red_White, true, false},  // 40
    {NailShape::Coffin, Powder::Copper_Glitter, StencilColor::None, false, true},  // 41
    {NailShape::Edge, Powder::Neon_Yellow, StencilColor::Red, false, true},  // 42
    {NailShape::Coffin, Powder::Diamond_Black, StencilColor::Red_White, false, true},  // 43
    {NailShape::Stiletto, Powder::Pink_Ombre, StencilColor::Orange, true, false},  // 44
    {NailShape::Mountain_Peak, Powder::Diamond_Black, StencilColor::White_Pink, false, true},  // 45
    {NailShape::Oval, Powder::Diamond_Black, StencilColor::Green_Yellow, true, false},  // 46
    {NailShape::Stiletto, Powder::Lavender, StencilColor::SkyBlue_Pink, true, false},  // 47
    {NailShape::Stiletto, Powder::Diamond_Black, StencilColor::White, false, true},  // 48
    {NailShape::Oval, Powder::Pink_Ombre, StencilColor::Purple, false, true},  // 49
    {NailShape::Stiletto, Powder::Pastel_Blue, StencilColor::Red, false, true},  // 50
    {NailShape::Stiletto_Square, Powder::Neon_Yellow, StencilColor::DarkGreen, true, false},  // 51
    {NailShape::Stiletto_Square, Powder::Diamond_Black, StencilColor::Pink, true, false},  // 52
    {NailShape::Coffin, Powder::Pink_Ombre, StencilColor::None, false, true},  // 53
    {NailShape::Stiletto_Square, Powder::Pastel_Blue, StencilColor::Orange_Purple, true, false},  // 54
    {NailShape::Mountain_Peak, Powder::Lavender, StencilColor::White, false, true},  // 55
    {NailShape::Edge, Powder::Pink, StencilColor::Black_Purple, false, true},  // 56
    {NailShape::Lipstick, Powder::Pink_Ombre, StencilColor::None, true, false},  // 57
    {NailShape::Coffin, Powder::Diamond_Black, StencilColor::None, true, false},  // 58
    {NailShape::Oval, Powder::Classic_White, StencilColor::DarkGreen_Black, false, true},  // 59
    {NailShape::Mountain_Peak, Powder::Pastel_Blue, StencilColor::Black_Purple, true, false},  // 60
    {NailShape::Oval, Powder::Neon_Yellow, StencilColor::White, false, true},  // 61
    {NailShape::Oval, Powder::Pink, StencilColor::White, false, true},  // 62
    {NailShape::Stiletto, Powder::Pastel_Blue, StencilColor::Red, true, false},  // 63
    {NailShape::Lipstick, Powder::Copper_Glitter, StencilColor::Green_Yellow, true, false},  // 64
    {NailShape::Lipstick, Powder::Lavender, StencilColor::Black_Purple, true, false},  // 65
    {NailShape::Edge, Powder::Neon_Yellow, StencilColor::Black, true, false},  // 66
    {NailShape::Stiletto_Square, Powder::Midnight_Blue, StencilColor::None, false, true},  // 67
    {NailShape::Coffin, Powder::Midnight_Blue, StencilColor::White, false, true},  // 68
    {NailShape::Coffin, Powder::Lavender, StencilColor::White_Pink, false, true},  // 69
    {NailShape::Oval, Powder::Pink_Ombre, StencilColor::DarkGreen, true, false},  // 70
    {NailShape::Edge, Powder::Copper_Glitter, StencilColor::None, true, false},  // 71
    {NailShape::Edge, Powder::Neon_Yellow, StencilColor::Black, false, true},  // 72
    {NailShape::Coffin, Powder::Peach, StencilColor::Red_White, true, false},  // 73
    {NailShape::Stiletto_Square, Powder::Midnight_Blue, StencilColor::None, false, true},  // 74
    {NailShape::Mountain_Peak, Powder::Astral_Pink, StencilColor::DarkGreen_Black, true, false},  // 75
    {NailShape::Oval, Powder::Diamond_Black, StencilColor::Orange, false, true},  // 76
    {NailShape::Mountain_Peak, Powder::Lavender, StencilColor::Orange_Purple, true, false},  // 77
    {NailShape::Stiletto, Powder::Diamond_Black, StencilColor::None, false, true},  // 78
    {NailShape::Stiletto_Square, Powder::Astral_Pink, StencilColor::None, false, true},  // 79
    {NailShape::Edge, Powder::Pastel_Blue, StencilColor::White_Pink, false, true},  // 80
    {NailShape::Lipstick, Powder::Copper_Glitter, StencilColor::DarkGreen, true, false},  // 81
    {NailShape::Oval, Powder::Diamond_Black, StencilColor::Yellow_Orange_Red, true, false},  // 82
    {NailShape::Coffin, Powder::Green_Escape, StencilColor::None, false, true},  // 83
    {NailShape::Stiletto_Square, Powder::Green_Escape, StencilColor::Black, false, true},  // 84
    {NailShape::Mountain_Peak, Powder::Astral_Pink, StencilColor::Orange_Purple, true, false},  // 85
    {NailShape::Edge, Powder::Classic_White, StencilColor::Red, true, false},  // 86
    {NailShape::Lipstick, Powder::Astral_Pink, StencilColor::None, true, false},  // 87
    {NailShape::Coffin, Powder::Green_Escape, StencilColor::None, true, false},  // 88
    {NailShape::Oval, Powder::Green_Escape, StencilColor::DarkGreen_Black, false, true},  // 89
    {NailShape::Mountain_Peak, Powder::Pastel_Blue, StencilColor::White, false, true},  // 90
    {NailShape::Lipstick, Powder::Beach_Vibe, StencilColor::Orange, false, true},  // 91
    {NailShape::Edge, Powder::Lavender, StencilColor::Pink, true, false},  // 92
    {NailShape::Coffin, Powder::Beach_Vibe, StencilColor::None, true, false},  // 93
    {NailShape::Stiletto_Square, Powder::Pink_Ombre, StencilColor::None, false, true},  // 94
    {NailShape::Oval, Powder::Beach_Vibe, StencilColor::Red, false, true},  // 95
    {NailShape::Mountain_Peak, Powder::Copper_Glitter, StencilColor::White_Pink, false, true},  // 96
    {NailShape::Stiletto_Square, Powder::Diamond_Black, StencilColor::Red_White, false, true},  // 97
    {NailShape::Coffin, Powder::Classic_White, StencilColor::None, true, false},  // 98
    {NailShape::Stiletto_Square, Powder::Classic_White, StencilColor::Orange, true, false},  // 99
    {NailShape::Mountain_Peak, Powder::Beach_Vibe, StencilColor::Green_Yellow, true, false},  // 100
    {NailShape::Edge, Powder::Beach_Vibe, StencilColor::Orange_Purple, false, true},  // 101
    {NailShape::Lipstick, Powder::Pink_Ombre, StencilColor::None, false, true},  // 102
    {NailShape::Coffin, Powder::Diamond_Black, StencilColor::None, false, true},  // 103
    {NailShape::Oval, Powder::Green_Escape, StencilColor::LightGreen, false, true},  // 104
    {NailShape::Mountain_Peak, Powder::Pastel_Blue, StencilColor::Red_White, false, true},  // 105
}};

// Gives two colour codes for a stencil: the same code twice for a plain colour, two different ones
// for a mixed colour, so a caller can treat both kinds alike. The views point at string literals,
// which live as long as the program, so they can be kept without copying. There is no default
// label, which lets a compiler warn when a new enumerator has no case.
std::pair<std::string_view, std::string_view> Config::ReturnStencilHexColor(StencilColor colorName) {
  switch (colorName) {
    // A light grey, not full white; the white in White_Pink is #FFFFFF and the one in Red_White is
    // #FDFBFB. The mixed colours carry their own shades, so changing a plain colour does not
    // change the mixtures named after it.
    case StencilColor::White: return {"#E0E0E0", "#E0E0E0"};
    case StencilColor::Orange: return {"#FA7900", "#FA7900"};
    // Among the fixed requests only level 104 uses this colour.
    case StencilColor::LightGreen: return {"#1ECB00", "#1ECB00"};
    // No row of the request table names plain Yellow; it occurs there only within mixed colours.
    case StencilColor::Yellow: return {"#E7E100", "#E7E100"};
    case StencilColor::SkyBlue: return {"#024EE5", "#024EE5"};
    case StencilColor::Red: return {"#D60701", "#D60701"};
    case StencilColor::Pink: return {"#D718DD", "#D718DD"};
    case StencilColor::DarkGreen: return {"#278917", "#278917"};
    // Has a purple tint, unlike the neutral #3A3A3A that Black_Purple and DarkGreen_Black use. Hex
    // digits appear here in both letter cases, so codes should not be compared as plain text.
    case StencilColor::Black: return {"#2b2036", "#2b2036"};
    case StencilColor::Purple: return {"#9016DD", "#9016DD"};
    case StencilColor::Brown: return {"#8C4413", "#8C4413"};
    // Three colours are named but the pair has room for two, so only the yellow and red ends are
    // given. An even blend of them is about #FE760C, an orange. Level 82 is the only request that
    // uses it.
    case StencilColor::Yellow_Orange_Red: return {"#FFED19", "#FD0000"};
    case StencilColor::Green_Yellow: return {"#1CC000", "#FFFB69"};
    // The order within a pair follows the name: white comes first here, while Red_White has it
    // second. Swapping the codes would swap the two ends.
    case StencilColor::White_Pink: return {"#FFFFFF", "#FF01AE"};
    case StencilColor::SkyBlue_Pink: return {"#0027EE", "#CD0BD4"};
    case StencilColor::Black_Purple: return {"#3A3A3A", "#8B00E2"};
    case StencilColor::DarkGreen_Black: return {"#3AAD28", "#3A3A3A"};
    case StencilColor::Orange_Purple: return {"#E06800", "#8700DB"};
    case StencilColor::Red_White: return {"#DE040E", "#FDFBFB"};
    // Leaves the switch for the shared return below, so None still yields a usable pair of codes
    // and callers need no empty-string check.
    case StencilColor::None: break;
  }
  // A pale, slightly pink tone. It answers None, and also any number cast to the enumeration that
  // matches no case.
  return {"#F5E9E9", "#F5E9E9"};
}

// Works like the stencil lookup, with the same pair layout and the same lasting views. Eight
// powders repeat one code; Pink_Ombre, Midnight_Blue, Astral_Pink, Green_Escape and Beach_Vibe
// have two different ones. The cases follow the order in which the powders unlock.
std::pair<std::string_view, std::string_view> Config::ReturnPowderHexColors(Powder colorName) {
  switch (colorName) {
    case Powder::Peach: return {"#fd987b", "#fd987b"};
    case Powder::Pink: return {"#f84487", "#f84487"};
    case Powder::Lavender: return {"#a554db", "#a554db"};
    case Powder::Pastel_Blue: return {"#6ac3f6", "#6ac3f6"};
    // One flat colour given twice; nothing in the pair tells a caller about glitter.
    case Powder::Copper_Glitter: return {"#e08b5a", "#e08b5a"};
    case Powder::Neon_Yellow: return {"#ffe700", "#ffe700"};
    case Powder::Pink_Ombre: return {"#cb7aed", "#baf1fa"};
    case Powder::Diamond_Black: return {"#3c3c3c", "#3c3c3c"};
    // Slightly darker than the fallback's #ffffff, so the two can be told apart on screen.
    case Powder::Classic_White: return {"#e7e4e2", "#e7e4e2"};
    // The second code is nearly black, so the pair runs from blue to dark, as Astral_Pink runs
    // from pink to dark.
    case Powder::Midnight_Blue: return {"#1567e0", "#2a2a30"};
    case Powder::Astral_Pink: return {"#e269f4", "#291f2b"};
    case Powder::Green_Escape: return {"#8CF499", "#347E0A"};
    case Powder::Beach_Vibe: return {"#4084e8", "#d1ccee"};
  }
  // Every powder listed above returns earlier, so plain white comes back only for a value without
  // a case.
  return {"#ffffff", "#ffffff"};
}

// Gives each nail shape its texture placement: x and y are the tiling, z and w the offset. Under
// the usual rule, coordinate times tiling plus offset, a tiling above 1 makes the picture smaller
// on the nail and one below 1 makes it larger. The offset then shifts the result, so a change of
// tiling generally needs a matching change of offset to keep the picture in place.
glm::vec4 Config::ReturnNailTilingOffset(NailShape nailShape) {
  switch (nailShape) {
    // Across the nail u runs from -0.11 to 1.3 - 0.11 = 1.19, and v from -0.12 to 0.92. This is
    // the only shape with a vertical tiling above 1 and a negative vertical offset.
    case NailShape::Oval: return {1.3f, 1.04f, -0.11f, -0.12f};
    // Here u runs from -0.25 to 1.35, so the picture takes 1 / 1.6 = 0.625 of the width, while v
    // covers only 0.12 to 0.88 of its height.
    case NailShape::Stiletto: return {1.6f, 0.76f, -0.25f, 0.12f};
    case NailShape::Coffin: return {1.6f, 0.88f, -0.25f, 0.04f};
    case NailShape::Lipstick: return {1.39f, 0.76f, -0.17f, 0.12f};
    // The smallest horizontal tiling of all shapes: u runs from -0.06 to 1.11, so the picture
    // nearly fills the width.
    case NailShape::Mountain_Peak: return {1.17f, 0.86f, -0.06f, 0.03f};
    case NailShape::Edge: return {1.48f, 0.8f, -0.2f, 0.12f};
    // Differs from Stiletto only in the horizontal tiling, which moves the far edge of u from 1.35
    // to 1.29.
    case NailShape::Stiletto_Square: return {1.54f, 0.76f, -0.25f, 0.12f};
  }
  // Reached only by a value without a case. Zero tiling and offset turn every coordinate into 0,
  // so the whole nail would read a single point of the texture.
  return {0.0f, 0.0f, 0.0f, 0.0f};
}
