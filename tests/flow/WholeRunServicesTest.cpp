// The services that report trouble (errors as "Exception" events, the notice that progress
// cannot be saved) are made with the splash scene and must still work once the game scene has
// replaced it: the real boot, splash first, then the salon.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "framework/LocalizationManager.h"
#include "framework/SaveFailureNotice.h"
#include "progress/Progress.h"
#include "services/AnalyticsSink.h"
#include "services/DNVelaManager.h"
#include "services/GAManager.h"
#include "services/LocalPublisherSdk.h"
#include "services/ZephAnalyticsManager.h"

namespace {

class DesignEvents : public AnalyticsSink {
 public:
  std::vector<std::string> messages;
  void Record(const AnalyticsRecord& r) override {
    if (r.type == "design" && r.name == "Exception") {
      const EventValue* m = r.params.Find("message");
      messages.push_back(m ? m->Text() : std::string());
    }
  }
};

class WholeRunServices : public ::testing::Test {
 protected:
  WholeRunServices()
      : root_(FreshFolder()), rt(Settings(root_)) {}
  // Saving is blocked by the folder's shape (the tests may run as root): a folder where the
  // store's temporary file goes.
  void BlockSaving() { std::filesystem::create_directories(root_ / "preferences.jsonl.tmp" / "in-the-way"); }
  ~WholeRunServices() override {
    ZephAnalyticsManager::SetSink(nullptr);
    PublisherSdk::Install(nullptr);
    std::filesystem::remove_all(root_);
  }
  static std::filesystem::path FreshFolder() {
    auto root = std::filesystem::temp_directory_path() / ("nailsalon_services_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    return root;
  }
  static eng::RuntimeSettings Settings(const std::filesystem::path& dataDir) {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    s.dataDir = dataDir;
    return s;
  }
  std::filesystem::path root_;
  eng::Runtime rt;
};

TEST_F(WholeRunServices, ErrorReportsAndTheSaveNoticeOutliveTheSplash) {
  PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
  auto events = std::make_shared<DesignEvents>();
  ZephAnalyticsManager::SetSink(events);
  eng::UiSystem::Install(rt);
  InstallGameContent(rt);
  StartGame(rt);
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
  rt.RunFrames(5);
  ASSERT_EQ(rt.scenes().active()->name(), "MainScene");
  ASSERT_NE(GAManager::instance(), nullptr);
  ASSERT_NE(SaveFailureNotice::instance(), nullptr);

  eng::Debug::LogError("a fault in the salon");
  eng::Debug::LogWarning("only a warning");
  rt.RunFrames(2);
  EXPECT_EQ(std::count(events->messages.begin(), events->messages.end(), "a fault in the salon"), 1);
  EXPECT_EQ(std::count(events->messages.begin(), events->messages.end(), "only a warning"), 0);

  // The folder fills up while the salon is open.
  std::vector<std::string> tips;
  DNVelaManager::instance()->OnTipShown.Add([&](const std::string& tip) { tips.push_back(tip); });
  BlockSaving();
  Progress::Instance().SetCurrency(Progress::Instance().Currency() + 25);
  rt.RunFrames(30);
  Progress::Instance().SetCurrency(Progress::Instance().Currency() + 25);
  rt.RunFrames(30);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], LocalizationManager::instance()->GetLocalizedValue(SaveFailureNotice::TEXT_KEY));
  EXPECT_NE(tips[0], SaveFailureNotice::TEXT_KEY);
}

}  // namespace
