#pragma once
// The game's content as static, read-only tables: levels per day, what unlocks when, what each
// customer of a cycle asks for, salon upgrade prices and the colour and texture-placement values
// of stencils, powders and nail shapes. Built at compile time; never changed.
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include <glm/vec4.hpp>

#include "progress/CustomerRequest.h"
#include "progress/GameEnums.h"
#include "progress/Item.h"
#include "progress/Tool.h"

// One row of ITEM_UNLOCK_LEVELS / TOOL_UNLOCK_LEVELS.
struct ItemUnlockLevel {
  Item item;
  int level;
};
struct ToolUnlockLevel {
  Tool tool;
  int level;
};

class Config {
 public:
  static constexpr int LEVEL_OF_FIRST_SANDING_APPEARANCE = 3;
  static constexpr int LEVEL_OF_FIRST_STENCIL_APPEARANCE = 4;
  static constexpr int CELEBRITY_LEVEL_REWARD = 200;
  static constexpr int REGULAR_LEVEL_3xREWARD = 70;
  static constexpr int REGULAR_LEVEL_2xREWARD = 65;
  static constexpr int TOTAL_LEVELS = 105;

  // Levels of milestone 1, 2, 3, 4; every later milestone has as many as the last one.
  static const std::array<int, 4> LEVELS_PER_MILESTONE;
  // Search order of every unlock lookup: the first matching row wins.
  static const std::array<ItemUnlockLevel, 20> ITEM_UNLOCK_LEVELS;
  static const std::array<ToolUnlockLevel, 24> TOOL_UNLOCK_LEVELS;
  // Indexed by upgrade level - 1, clamped to the last element.
  static const std::array<int, 4> INTERIOR_PRICES;
  static const std::array<int, 4> WALL_PRICES;
  static const std::array<int, 4> FLOOR_PRICES;
  // Entry i is the customer of currentLevel i + 1.
  static const std::array<CustomerRequest, TOTAL_LEVELS> CUSTOMER_REQUESTS;

  // (top, bottom) colour texts "#RRGGBB"; an unknown value (None included) gives "#F5E9E9" twice.
  static std::pair<std::string_view, std::string_view> ReturnStencilHexColor(StencilColor colorName);
  // (top, bottom) colour texts; an unknown value gives "#ffffff" twice.
  static std::pair<std::string_view, std::string_view> ReturnPowderHexColors(Powder colorName);
  // (tiling x, tiling y, offset x, offset y); four zeros for a value outside the enumeration.
  static glm::vec4 ReturnNailTilingOffset(NailShape nailShape);
};
