// Where a binary finds the game's tables: beside a copied build, under share/ of an installed
// one, the source tree for the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "progress/GameData.h"

namespace {

namespace fs = std::filesystem;

struct LayoutCase {
  const char* name;
  std::vector<const char*> folders;  // made under the scratch root before the lookup
  const char* binary;                // the executable's folder, relative to the root
  const char* expected;              // relative to the root; "" = the source tree's data
};

class GameDataLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameDataLayoutTest, FindsTheTablesOfItsOwnLayout) {
  const fs::path root = fs::temp_directory_path() / ("nailsalon-layout-" + std::string(GetParam().name));
  fs::remove_all(root);
  for (const char* folder : GetParam().folders) fs::create_directories(root / folder);
  fs::create_directories(root / GetParam().binary);

  const fs::path found = GameDataDirFor(root / GetParam().binary);
  const std::string expected = GetParam().expected;
  if (expected.empty()) {
    EXPECT_EQ(found, fs::path(NAILSALON_DATA_DIR));
  } else {
    EXPECT_EQ(found, (root / expected).lexically_normal());
  }
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GameDataLayoutTest,
    ::testing::Values(
        LayoutCase{"installed", {"usr/share/nailsalon/Localization"}, "usr/bin", "usr/share/nailsalon"},
        LayoutCase{"copied_build", {"game/data/Localization"}, "game", "game/data"},
        LayoutCase{"copy_beside_wins", {"opt/bin/data/Localization", "opt/share/nailsalon/Localization"}, "opt/bin",
                   "opt/bin/data"},
        // A share/nailsalon without the tables (the user's own data folder, say) is not taken.
        LayoutCase{"empty_share_folder", {"usr/share/nailsalon"}, "usr/bin", ""},
        LayoutCase{"build_folder", {}, "build", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameDataTest, AnUnknownExecutableFolderFallsBackToTheSourceTree) {
  EXPECT_EQ(GameDataDirFor({}), fs::path(NAILSALON_DATA_DIR));
}

}  // namespace
