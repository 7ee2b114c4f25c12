/*
 * Locates the data folder, anew on each call, and reads whole files from it.
 */
#include "framework/GameData.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef NAILSALON_DATA_DIR
#define NAILSALON_DATA_DIR "data"
#endif

namespace {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path GameDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("NAILSALON_DATA"); env && *env) return env;
  std::error_code ec;
  auto beside = ExecutableDir() / "data";
  // The Localization subfolder must be there too, so an unrelated folder named "data" is passed
  // over.
  if (!ExecutableDir().empty() && std::filesystem::is_directory(beside / "Localization", ec)) return beside;
  return NAILSALON_DATA_DIR;
}

std::optional<std::string> ReadGameDataFile(const std::filesystem::path& relative) {
  // Binary mode keeps the bytes unchanged.
  std::ifstream in(GameDataDir() / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
