// Snapshots of finished nails: the cut-out written as numbered PNGs into the snapshot folder,
// skipped with a log line when nothing can be captured; and the player bot, after five levels,
// finding five snapshots in the collection.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "bot/AutoPlayer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "level/PhaseCheat.h"
#include "services/CollectionSnapshots.h"
#include "services/ImagePreview.h"
#include "services/ScreenShotHandler.h"
#include "tests/meta/MetaTestSupport.h"

namespace fs = std::filesystem;

namespace metatest {
namespace {

// Stands in for the window's frame: a picture of the asked size, in a colour that changes with
// each capture.
void FakeScreen(eng::Runtime& rt, int* captures) {
  // The same size is passed to CaptureRect in the first test, so the expected cut-out matches the
  // captured one.
  rt.input().SetScreenSize(540, 960);
  eng::ScreenCapture::Of(rt).SetGrabber([captures](glm::ivec4 rect) {
    // The caller's counter goes up only when the screen is really grabbed, so it also shows when a
    // capture was never tried.
    ++*captures;
    // The third and fourth members of the rectangle are its width and height. Red grows by 0.1 a
    // capture: 0.1 for the first, 0.2 for the second.
    return std::make_shared<eng::Texture>(rect.z, rect.w, eng::Color{0.1f * *captures, 0.5f, 0.7f, 1.0f});
  });
}

TEST(SnapshotTaking, EachCaptureIsANewNumberedPngOfTheNailArea) {
  ScratchDir dir;
  eng::Runtime rt(Game::Settings(dir.path(), "desktop"));
  int captures = 0;
  FakeScreen(rt, &captures);
  auto* handler = rt.scene().CreateObject("Snapper")->AddComponent<ScreenShotHandler>();
  rt.RunFrames(1);
  const fs::path first = handler->TakeScreenShot();
  const fs::path second = handler->TakeScreenShot();
  const fs::path folder = dir.path() / "Resources" / "SnapShot";
  // Numbers start at 1 and are padded to four digits.
  EXPECT_EQ(first, folder / "snap_0001.png");
  EXPECT_EQ(second, folder / "snap_0002.png");
  const glm::ivec4 rect = handler->CaptureRect(540, 960);
  EXPECT_EQ(rect.z, rect.w);  // square around the nail
  EXPECT_GT(rect.z, 300);
  const snapshots::Decoded d = snapshots::ReadFile(second);
  ASSERT_TRUE(d) << d.error;
  // Reading the file back shows that it holds the cut-out at its own width.
  EXPECT_EQ(d.image->width(), rect.z);
  EXPECT_EQ(snapshots::List(folder).size(), 2u);  // nothing half-written left beside them
  // List counts snapshots, while the directory iterator counts whatever lies in the folder, so a
  // leftover temporary file would fail only here.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(SnapshotTaking, AViewWithAPreviewTakesOneEachTimeItIsShown) {
  ScratchDir dir;
  eng::Runtime rt(Game::Settings(dir.path(), "desktop"));
  int captures = 0;
  FakeScreen(rt, &captures);
  rt.scene().CreateObject("Snapper")->AddComponent<ScreenShotHandler>();
  eng::GameObject* view = rt.scene().CreateObject("HandView");
  view->AddComponent<ImagePreview>();
  // Hidden before the first frame runs, so adding the preview alone must not take a picture.
  view->SetActive(false);
  rt.RunFrames(2);
  EXPECT_EQ(captures, 0);
  for (int shown = 1; shown <= 2; ++shown) {
    view->SetActive(true);
    rt.RunFrames(3);
    view->SetActive(false);
    rt.RunFrames(1);
    // Compared after the view is hidden again, so a capture made on hiding would be caught too:
    // one after the first round, two after the second.
    EXPECT_EQ(captures, shown);
  }
  EXPECT_EQ(snapshots::List(dir.path() / "Resources" / "SnapShot").size(), 2u);
}

TEST(SnapshotTaking, WithoutAScreenOrAMediaFolderNothingIsWritten) {
  {
    // First case: there is a folder to write to, but no grabber is set. Even the parent folder
    // must not be created.
    ScratchDir dir;
    eng::Runtime rt(Game::Settings(dir.path(), "desktop"));
    auto* handler = rt.scene().CreateObject("Snapper")->AddComponent<ScreenShotHandler>();
    rt.RunFrames(1);
    EXPECT_TRUE(handler->TakeScreenShot().empty());
    EXPECT_FALSE(fs::exists(dir.path() / "Resources"));
    int lines = 0;
    // The comparison adds 1 for each entry with exactly this message, so a repeated log line would
    // fail the count.
    for (const auto& e : rt.memoryLog().Entries()) lines += e.message == "Snapshot skipped: nothing is drawn in a headless run";
    EXPECT_EQ(lines, 1);
  }
  // Second case: the screen can be grabbed, but the empty path leaves no folder. The counter
  // staying at 0 shows that the handler gives up before it grabs anything.
  eng::Runtime memoryOnly(Game::Settings({}, "desktop"));
  int captures = 0;
  FakeScreen(memoryOnly, &captures);
  auto* handler = memoryOnly.scene().CreateObject("Snapper")->AddComponent<ScreenShotHandler>();
  memoryOnly.RunFrames(1);
  EXPECT_TRUE(handler->TakeScreenShot().empty());
  EXPECT_EQ(captures, 0);
}

TEST(SnapshotTaking, AfterFiveBotPlayedLevelsTheCollectionShowsFiveSnapshots) {
  ScratchDir dir;
  Game g(dir.path(), "desktop", 0);
  int captures = 0;
  FakeScreen(g.rt, &captures);
  // Decoration has no player yet: every step finishes itself, as with --cheat-phases.
  PhaseCheat::Set(true);
  std::ostringstream out;
  bot::AutoPlayer player(g.rt, 5, true, out);
  InstallGameContent(g.rt);
  StartGame(g.rt);
  // The condition itself ticks the bot, so the bot moves on each time it is checked. The limit is
  // 5 * 400 = 2000, and running out of it gives false.
  const bool done = g.rt.RunUntil([&] { return player.Tick(); }, 5 * 400.0f);
  ASSERT_TRUE(done) << out.str();
  EXPECT_EQ(player.exitCode(), 0) << out.str();
  EXPECT_NE(out.str().find("autoplay: collection: 5 snapshots\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("autoplay: meta screens: equipped filer B, machine B, sticker B; settings switched and back"),
            std::string::npos)
      << out.str();
  // The bot's text is searched as well as its exit code, so a step it reports as abandoned fails
  // the test, with the full log printed.
  EXPECT_EQ(out.str().find("gave up"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("did not"), std::string::npos) << out.str();
  EXPECT_EQ(snapshots::List(dir.path() / "Resources" / "SnapShot").size(), 5u);
  // Filer B from the log line has id 2, since ids count from 1 for A.
  EXPECT_EQ(Progress::Instance().SelectedFiler(), 2);
}

}  // namespace
}  // namespace metatest
