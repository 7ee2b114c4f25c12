#pragma once
// The ranges the saved record's members may take, and the repair of a record that holds values
// outside them (a hand-edited or damaged file: a level of 0 or 300, a filer of 99, a cycle count
// so large that the global level would not fit in an int). Every member used as an index or a
// count goes through here when the record is loaded, so the game never reads past a table and
// the level arithmetic never overflows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/ProgressData.h"

class ProgressRanges {
 public:
  // Completed cycles beyond this are not a real player's; it keeps every figure derived from the
  // global level (likes, VIP rewards, milestones) well inside 32 bits.
  static constexpr int MAX_LEVEL_MULTIPLIER = 100000;
  // Coins, counters of levels played and similar tallies.
  static constexpr int MAX_COUNT = 1000000000;
  // The special levels scheduled so far: at most a few per ten levels of every cycle.
  static constexpr int MAX_SPECIAL_LEVELS = 1000000;
  // The salon's last upgrade of each kind.
  static constexpr int MAX_INTERIOR_LEVEL = 6;
  static constexpr int MAX_WALL_LEVEL = 5;
  static constexpr int MAX_FLOOR_LEVEL = 5;
  // A claimed-tools list longer than this loses its repeated ids at load.
  static constexpr std::size_t MAX_TOOL_LIST = 64;
  // The decoration step choices: 0 none yet, 1 stencil, 2 accessories, 3 marble, 4 layered nail.
  static constexpr int MAX_POLISHING_CHOICE = 4;

  // Brings every member into its range and answers one line per member it changed (empty when
  // the record was sound). A level past the cycle's last is carried into the cycle count, so a
  // record holding level 300 of cycle 0 plays on at level 90 of cycle 2.
  static std::vector<std::string> Repair(ProgressData& data);

  // A figure computed in 64 bits, brought into 0..INT_MAX for the int the game shows or pays.
  static int Saturate(std::int64_t value);
};
