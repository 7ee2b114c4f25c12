#pragma once
// The game's read-only data folder (localisation tables, configuration).
#include <filesystem>
#include <optional>
#include <string>

// $NAILSALON_DATA if set, else GameDataDirFor(the running executable's folder).
std::filesystem::path GameDataDir();
// The data of a binary in `executableDir`: "data" beside it (a copied build), else
// ../share/nailsalon (an installed one), else the source tree's data folder (the build folder).
std::filesystem::path GameDataDirFor(const std::filesystem::path& executableDir);
// Reads a whole file under the data folder; nothing when it cannot be read.
std::optional<std::string> ReadGameDataFile(const std::filesystem::path& relative);
