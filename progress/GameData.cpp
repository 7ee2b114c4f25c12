#include "progress/GameData.h"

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

// A folder that holds the game's tables (not just any folder of that name).
bool HoldsGameData(const std::filesystem::path& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_directory(dir / "Localization", ec);
}

}  // namespace

std::filesystem::path GameDataDirFor(const std::filesystem::path& executableDir) {
  if (!executableDir.empty()) {
    // A copied build keeps its data beside the binary; an installed one (PREFIX/bin/nailsalon)
    // finds it in PREFIX/share/nailsalon, wherever PREFIX is and whatever the working folder.
    for (const std::filesystem::path& dir : {executableDir / "data", executableDir.parent_path() / "share" / "nailsalon"}) {
      if (HoldsGameData(dir)) return dir.lexically_normal();
    }
  }
  // The build folder runs on the source tree's data.
  return NAILSALON_DATA_DIR;
}

std::filesystem::path GameDataDir() {
  if (const char* env = std::getenv("NAILSALON_DATA"); env && *env) return env;
  return GameDataDirFor(ExecutableDir());
}

std::optional<std::string> ReadGameDataFile(const std::filesystem::path& relative) {
  std::ifstream in(GameDataDir() / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
