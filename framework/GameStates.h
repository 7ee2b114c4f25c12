#pragma once
// The keys of the game's four state machines (stored and compared as 32-bit integers).
#include <cstdint>

enum class GameState : std::int32_t { Hub = 0, Play = 1, Items = 2, Tools = 3, Salon = 4, Settings = 5, Collection = 6 };
enum class PlayState : std::int32_t { PlayPhases = 0, RewardPhases = 1 };
enum class PlayPhase : std::int32_t { Sanding = 0, Powdering = 1, Filling = 2, Polishing = 3 };
enum class RewardPhase : std::int32_t { Celebration = 0, Scoring = 1, ItemUnlock = 2, ToolUnlock = 3, TipJar = 4, SpinWheel = 5 };

const char* EnumName(GameState value);
const char* EnumName(PlayState value);
const char* EnumName(PlayPhase value);
const char* EnumName(RewardPhase value);
