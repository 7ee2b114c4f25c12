// Saved progress reaches the disk once per frame: every setter of a frame is visible at once to
// every reader, the frame's end writes one complete record, and the end of the run writes the rest.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

class SavedProgressFolder {
 public:
  SavedProgressFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("nailsalon-progress-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~SavedProgressFolder() { fs::remove_all(dir_); }

  eng::RuntimeSettings Settings() const {
    eng::RuntimeSettings s;
    s.dataDir = dir_;
    s.logToStderr = false;
    return s;
  }
  fs::path store() const { return dir_ / "preferences.jsonl"; }
  // The record as a fresh start would read it from the disk.
  Json RecordOnDisk() const {
    eng::Preferences onDisk(store());
    return Json::parse(onDisk.GetString(Progress::PROGRESS_KEY, "{}"));
  }
  ino_t StoreInode() const {
    struct stat st {};
    return ::stat(store().c_str(), &st) == 0 ? st.st_ino : 0;
  }

 private:
  fs::path dir_;
};

// Pays out a reward in one Update, as the reward screens do, and notes what it saw meanwhile.
class RewardPayer : public eng::ComponentOf<RewardPayer> {
 public:
  const SavedProgressFolder* folder = nullptr;
  bool paid = false;
  std::vector<std::string> events;
  Json readDuringFrame, diskDuringFrame;
  ino_t inodeBefore = 0, inodeDuringFrame = 0;

  void Update() override {
    if (paid) return;
    paid = true;
    Progress& p = Progress::Instance();
    p.OnCurrencyChanged.Add([this] { events.push_back("currency"); });
    p.OnCurrentLevelChanged.Add([this] { events.push_back("level"); });
    p.OnCurrentMilestoneChanged.Add([this] { events.push_back("milestone"); });
    p.OnToolsUpgraded.Add([this] { events.push_back("tools"); });
    inodeBefore = folder->StoreInode();
    p.SetCurrency(p.Currency() + 120);
    p.SetCurrentLevel(4);  // from level 3: day 1 to day 2
    p.SetMarblePaintProgress(3);
    p.SetIsMarbleAvailable(true);
    p.SetStickerLevel(2);
    readDuringFrame = Json::parse(runtime().prefs().GetString(Progress::PROGRESS_KEY));
    diskDuringFrame = folder->RecordOnDisk();
    inodeDuringFrame = folder->StoreInode();
  }
};

}  // namespace

TEST(ProgressFrameSaving, ARewardFrameLeavesOneCompleteRecordAtItsEnd) {
  SavedProgressFolder folder;
  {
    eng::Runtime first(folder.Settings());
    Progress::Instance().SetCurrentLevel(3);
  }
  eng::Runtime rt(folder.Settings());
  auto* payer = rt.scene().CreateObject("Reward")->AddComponent<RewardPayer>();
  payer->folder = &folder;
  rt.Frame(1.0f / 60.0f);
  ASSERT_TRUE(payer->paid);

  // Inside the frame: readers of the store see the new values, the disk is untouched.
  EXPECT_EQ(payer->readDuringFrame["currency"], 130);
  EXPECT_EQ(payer->readDuringFrame["currentLevel"], 4);
  EXPECT_EQ(payer->readDuringFrame["stickerLevel"], 2);
  EXPECT_EQ(payer->diskDuringFrame["currency"], 10);
  EXPECT_EQ(payer->diskDuringFrame["currentLevel"], 3);
  EXPECT_EQ(payer->inodeDuringFrame, payer->inodeBefore);
  // The events came at once and in the order of the setters.
  EXPECT_EQ(payer->events, (std::vector<std::string>{"currency", "level", "milestone", "tools"}));

  // After the frame: one new store file holding the whole reward.
  EXPECT_NE(folder.StoreInode(), payer->inodeBefore);
  const Json disk = folder.RecordOnDisk();
  EXPECT_EQ(disk, payer->readDuringFrame);
  EXPECT_EQ(disk["marble_paint_progress"], 3);
  EXPECT_EQ(disk["is_marbleAvailable"], true);

  // A frame without changes writes nothing.
  const ino_t written = folder.StoreInode();
  rt.RunFrames(3);
  EXPECT_EQ(folder.StoreInode(), written);
}

TEST(ProgressFrameSaving, TheEndOfTheRunWritesWhatTheLastFrameLeft) {
  SavedProgressFolder folder;
  {
    eng::Runtime rt(folder.Settings());
    Progress& p = Progress::Instance();
    rt.Frame(1.0f / 60.0f);  // the new player's record
    p.SetCurrency(555);
    p.SetSoundStatus(false);
    EXPECT_EQ(folder.RecordOnDisk()["currency"], 10);
  }
  const Json disk = folder.RecordOnDisk();
  EXPECT_EQ(disk["currency"], 555);
  EXPECT_EQ(disk["isSoundOn"], false);

  eng::Runtime again(folder.Settings());
  EXPECT_EQ(Progress::Instance().Currency(), 555);
  EXPECT_FALSE(Progress::Instance().SoundStatus());
}
