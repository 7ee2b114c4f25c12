// A data folder that cannot be written (read-only, full, or in the way of something else) tells
// the player once that progress cannot be saved; the game plays on with its progress in memory.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/SaveFailureNotice.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"

namespace {

struct Blocked {
  const char* what;
  // Makes saving impossible in `root`; answers the data folder to use.
  std::function<std::filesystem::path(const std::filesystem::path& root)> block;
};

TEST(UnsavableDataFolder, ThePlayerIsToldOnceAndTheGamePlaysOn) {
  const Blocked cases[] = {
      // The tests run as any user (root included), so blocking is done by the folder's shape
      // rather than by permissions.
      {"the folder cannot be created",
       [](const std::filesystem::path& root) {
         std::ofstream(root / "a-file") << "not a folder";
         return root / "a-file" / "data";
       }},
      {"the store's temporary file cannot be written",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directories(root / "data" / "preferences.jsonl.tmp" / "in-the-way");
         return root / "data";
       }},
  };
  for (const Blocked& c : cases) {
    SCOPED_TRACE(c.what);
    const auto root = std::filesystem::temp_directory_path() / ("nailsalon_unsavable_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    {
      eng::RuntimeSettings settings;
      settings.logToStderr = false;
      settings.dataDir = c.block(root);
      eng::Runtime rt(settings);
      auto* vela = rt.scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
      auto* notice = rt.scene().CreateObject("SaveFailureNotice")->AddComponent<SaveFailureNotice>();
      std::vector<std::string> tips;
      vela->OnTipShown.Add([&](const std::string& tip) { tips.push_back(tip); });

      Progress& progress = Progress::Instance();
      for (int i = 0; i < 5; ++i) {
        progress.SetCurrency(progress.Currency() + 10);
        progress.SetCurrentLevel(progress.CurrentLevel() + 1);
        rt.RunFrames(30);
      }
      EXPECT_TRUE(notice->shown());
      ASSERT_EQ(tips.size(), 1u);
      // No localisation table in this scene: the toast falls back to its key, never to nothing.
      EXPECT_EQ(tips[0], SaveFailureNotice::TEXT_KEY);
      EXPECT_EQ(rt.memoryLog().Count("Progress cannot be saved"), 1);
      // The store's own report comes once per run of failures, not once per frame.
      EXPECT_EQ(rt.memoryLog().Count("could not save"), 1);
      EXPECT_EQ(progress.Currency(), 60);
      EXPECT_EQ(progress.CurrentLevel(), 6);
    }
    std::filesystem::remove_all(root);
  }
}

TEST(UnsavableDataFolder, AWritableFolderShowsNoNotice) {
  const auto root = std::filesystem::temp_directory_path() / ("nailsalon_savable_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  {
    eng::RuntimeSettings settings;
    settings.logToStderr = false;
    settings.dataDir = root;
    eng::Runtime rt(settings);
    auto* notice = rt.scene().CreateObject("SaveFailureNotice")->AddComponent<SaveFailureNotice>();
    Progress::Instance().SetCurrency(99);
    rt.RunFrames(10);
    EXPECT_FALSE(notice->shown());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
