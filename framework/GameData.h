#pragma once
// The game's read-only data folder (localisation tables, configuration).
#include <filesystem>
#include <optional>
#include <string>

// $NAILSALON_DATA if set, else "data" beside the executable, else the source tree's data folder.
std::filesystem::path GameDataDir();
// Reads a whole file under the data folder; nothing when it cannot be read.
std::optional<std::string> ReadGameDataFile(const std::filesystem::path& relative);
