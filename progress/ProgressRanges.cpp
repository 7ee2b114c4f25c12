#include "progress/ProgressRanges.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "progress/Config.h"
#include "progress/GameEnums.h"

namespace {

struct Fixes {
  std::vector<std::string> lines;

  void Clamp(const char* name, int& value, int min, int max) {
    const int fixed = std::clamp(value, min, max);
    if (fixed == value) return;
    lines.push_back(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(min) +
                    ".." + std::to_string(max) + ", now " + std::to_string(fixed));
    value = fixed;
  }

  // The lists are only tested for membership: ids outside 1..count are dropped, and so are repeats
  // once a list has grown past MAX_TOOL_LIST (every start appends the claimed tools again), so a
  // list stays short however many sessions appended to it.
  void Tools(const char* name, std::vector<int>& list, int count) {
    std::vector<int> kept;
    std::set<int> seen;
    int outside = 0;
    for (int id : list) {
      if (id < 1 || id > count) {
        ++outside;
      } else if (seen.insert(id).second || list.size() <= ProgressRanges::MAX_TOOL_LIST) {
        kept.push_back(id);
      }
    }
    if (outside > 0) {
      lines.push_back(std::string(name) + " held " + std::to_string(outside) + " ids outside 1.." +
                      std::to_string(count) + ", dropped");
    }
    // Repeats are what the start of every session adds; dropping them is housekeeping, not a fix.
    list = std::move(kept);
  }
};

}  // namespace

std::vector<std::string> ProgressRanges::Repair(ProgressData& data) {
  Fixes fix;
  constexpr int kLevels = Config::TOTAL_LEVELS;

  fix.Clamp("level_multiplier", data.level_multiplier, 0, MAX_LEVEL_MULTIPLIER);
  if (data.currentLevel > kLevels) {
    // Levels past the cycle's end are whole cycles played: keep them as cycles.
    const std::int64_t zeroBased = static_cast<std::int64_t>(data.currentLevel) - 1;
    const std::int64_t cycles = std::min<std::int64_t>(
        static_cast<std::int64_t>(data.level_multiplier) + zeroBased / kLevels, MAX_LEVEL_MULTIPLIER);
    const int level = static_cast<int>(zeroBased % kLevels) + 1;
    fix.lines.push_back("currentLevel " + std::to_string(data.currentLevel) + " is past level " +
                        std::to_string(kLevels) + ", now level " + std::to_string(level) + " of cycle count " +
                        std::to_string(cycles));
    data.currentLevel = level;
    data.level_multiplier = static_cast<int>(cycles);
  }
  fix.Clamp("currentLevel", data.currentLevel, 1, kLevels);
  // The hub lowers it by one at every start so that the current customer walks in again.
  fix.Clamp("last_levelof_character_spawn", data.last_levelof_character_spawn, -1, kLevels);

  fix.Clamp("currency", data.currency, 0, MAX_COUNT);
  fix.Clamp("currentMiniLevel", data.currentMiniLevel, 0, MAX_COUNT);
  fix.Clamp("currentVipLevel", data.currentVipLevel, 0, MAX_SPECIAL_LEVELS);
  fix.Clamp("currentLayeredNailLevel", data.currentLayeredNailLevel, 0, MAX_SPECIAL_LEVELS);
  fix.Clamp("marble_paint_progress", data.marble_paint_progress, 0, MAX_COUNT);

  fix.Clamp("interiorLevel", data.interiorLevel, 1, MAX_INTERIOR_LEVEL);
  fix.Clamp("wallLevel", data.wallLevel, 1, MAX_WALL_LEVEL);
  fix.Clamp("floorLevel", data.floorLevel, 1, MAX_FLOOR_LEVEL);
  fix.Clamp("filerLevel", data.filerLevel, 1, MAX_COUNT);
  fix.Clamp("stickerLevel", data.stickerLevel, 1, MAX_COUNT);
  fix.Clamp("machineLevel", data.machineLevel, 1, MAX_COUNT);
  fix.Clamp("selectedFiler", data.selectedFiler, 1, FILING_COUNT);
  fix.Clamp("selectedSticker", data.selectedSticker, 1, STICKER_COUNT);
  fix.Clamp("selectedMachine", data.selectedMachine, 1, MACHINE_COUNT);
  fix.Clamp("selected_level_in_poslishing", data.selected_level_in_poslishing, 0, MAX_POLISHING_CHOICE);

  fix.Tools("unlocked_filers", data.unlocked_filers, FILING_COUNT);
  fix.Tools("unlocked_stickers", data.unlocked_stickers, STICKER_COUNT);
  fix.Tools("unlocked_machines", data.unlocked_machines, MACHINE_COUNT);
  return fix.lines;
}

int ProgressRanges::Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}
