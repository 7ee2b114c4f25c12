// The collection on the real scene, headless: what it makes of the files in the snapshot folder
// (good, damaged, foreign, empty, huge), thumbnails decoded once, the like counter, the tabs and
// saving a snapshot to the pictures folder. And the snapshot reader on its own, on bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "meta/CollectionState.h"
#include "meta/CollectionUi.h"
#include "services/CollectionSnapshots.h"
#include "tests/meta/MetaTestSupport.h"

namespace fs = std::filesystem;

namespace metatest {
namespace {

// Reads the file whole and unconverted. A file that cannot be opened gives an empty vector, not an
// error.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the folders on the way and replaces an existing file. The stream is a temporary that
// closes at the end of the statement, so the bytes are written out when the function returns; an
// empty vector makes a file of zero length.
void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A real PNG of a flat colour.
std::vector<std::uint8_t> Png(int w, int h, eng::Color c, const fs::path& scratch) {
  eng::Texture tex(w, h, c);
  // The picture goes through a file in the scratch folder itself, not in the snapshot folder, and
  // is removed again, so the collection never meets it. The scratch folder must already exist.
  const fs::path file = scratch / "made.png";
  EXPECT_TRUE(eng::ImageFile::WritePng(tex, file));
  auto bytes = Bytes(file);
  fs::remove(file);
  return bytes;
}

// A PNG signature and header announcing a picture of w x h, and nothing after it.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t w, std::uint32_t h) {
  // After the eight signature bytes come the chunk length 13 and the chunk type; the 13 are four
  // bytes of width, four of height and the first five of the last group below.
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h}) {
    // PNG stores numbers with the highest byte first: 100000 becomes 00 01 86 A0.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  // Eight bits per channel, RGBA, and zeros for compression, filter and interlace; the last four
  // zeros take the place of the checksum.
  for (std::uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(v);
  return b;
}

TEST(SnapshotBytes, BadBytesGiveAnErrorAndNeverAPicture) {
  ScratchDir dir;
  const auto good = Png(12, 8, {1, 0, 0, 1}, dir.path());
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<std::uint8_t> flipped = good;
  // Signature and header chunk fill the first 33 bytes, so starting at 40 leaves the announced
  // size intact and spoils what follows. XOR with a non-zero value changes every byte it meets.
  for (std::size_t i = 40; i < flipped.size(); ++i) flipped[i] ^= 0x5a;
  const std::string text = "not a picture at all";
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // The cases run from no bytes at all to one byte over the size limit. The huge picture would
  // need 40 GB at four bytes a pixel, although its file is tiny.
  const Case cases[] = {
      {"empty", {}},
      {"text", {text.begin(), text.end()}},
      {"signature only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
      {"truncated", truncated},
      {"scrambled data", flipped},
      {"huge picture", PngHeaderOnly(100000, 100000)},
      {"zero size picture", PngHeaderOnly(0, 0)},
      {"too many bytes", std::vector<std::uint8_t>(snapshots::kMaxFileBytes + 1, 0x89)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const snapshots::Decoded d = snapshots::DecodePng(c.bytes);
    EXPECT_FALSE(d);
    EXPECT_FALSE(d.error.empty());
  }
  // The undamaged bytes that the truncated and scrambled cases were made from do decode, so those
  // two fail because of the damage.
  const snapshots::Decoded ok = snapshots::DecodePng(good);
  ASSERT_TRUE(ok) << ok.error;
  EXPECT_EQ(ok.image->width(), 12);
  EXPECT_EQ(ok.image->height(), 8);
  EXPECT_EQ(ok.image->GetPixel(3, 3).r, 1.0f);
}

TEST(SnapshotBytes, ThumbnailsKeepTheShapeAndAverageThePicture) {
  auto image = std::make_shared<eng::Texture>(512, 256, eng::Color{0, 0, 0, 1});
  // Left half white: the thumbnail's left half white, the seam pixels grey at most.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) image->SetPixel(x, y, {1, 1, 1, 1});
  }
  auto thumb = snapshots::Thumbnail(image, 128);
  // The longer side is brought to 128, a factor of 4, and the other follows: 256 / 4 = 64. The
  // seam lands at x = 64, so the samples at 10 and 100 are well away from it.
  ASSERT_EQ(thumb->width(), 128);
  ASSERT_EQ(thumb->height(), 64);
  EXPECT_NEAR(thumb->GetPixel(10, 30).r, 1.0f, 0.01f);
  EXPECT_NEAR(thumb->GetPixel(100, 30).r, 0.0f, 0.01f);
  auto small = std::make_shared<eng::Texture>(64, 64);
  // Compares the pointers: the very same texture comes back, not a copy.
  EXPECT_EQ(snapshots::Thumbnail(small, 128), small);  // already small enough: kept as it is
}

TEST(SnapshotFiles, PicturesFolderFollowsTheUserDirsSetting) {
  ScratchDir dir;
  const fs::path config = dir.path() / "config";
  fs::create_directories(config);
  // $HOME is written literally here, and the reader has to replace it: with HOME set to
  // /home/player the result is /home/player/Bilder.
  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const char* oldHome = std::getenv("HOME");
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // no longer be valid afterwards.
  const std::string home = oldHome ? oldHome : "";
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(snapshots::PicturesFolder(), fs::path("/home/player/Bilder"));
  // Without the settings file the folder falls back to Pictures below HOME.
  fs::remove(config / "user-dirs.dirs");
  EXPECT_EQ(snapshots::PicturesFolder(), fs::path("/home/player/Pictures"));
  ::setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
  EXPECT_EQ(snapshots::PicturesFolder(), fs::path("/srv/pics"));
  ::unsetenv("XDG_PICTURES_DIR");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", home.c_str(), 1);
}

// Snapshots are laid out on disk first, then a game is started on the same data folder. The folder
// belongs to the fixture, so it outlives a game created in a test and a second one can use it
// again.
class CollectionScreen : public ::testing::Test {
 protected:
  fs::path Folder() const { return dir.path() / "Resources" / "SnapShot"; }
  void Snap(const std::string& name, eng::Color c = {0.9f, 0.4f, 0.6f, 1}, int side = 300) {
    WriteBytes(Folder() / name, Png(side, side, c, dir.path()));
  }
  // The snapshot entries on the page, by their file names.
  std::vector<std::string> Listed(Game& g) {
    std::vector<std::string> names;
    // The page must already exist, as neither lookup is checked for null. Names come back in the
    // order of the entries on the page, with inactive ones left out.
    eng::Transform* content = g.Find("panel_snaps")->transform().Find("Content");
    for (int i = 0; i < content->childCount(); ++i) {
      eng::GameObject* e = content->GetChild(i)->gameObject();
      if (e->activeSelf()) names.push_back(g.TextOf(e->name() + "/filePath"));
    }
    return names;
  }
  ScratchDir dir;
};

TEST_F(CollectionScreen, OnlyGoodSnapFilesAreListedAndEveryBadOneIsLoggedOnce) {
  Snap("snap_0001.png");
  Snap("snap_0002.png", {0.2f, 0.6f, 0.9f, 1}, 1200);  // larger than a thumbnail
  Snap("holiday.png");  // not a snapshot of the game
  WriteBytes(Folder() / "snap_empty.png", {});
  WriteBytes(Folder() / "snap_notes.txt", {'h', 'e', 'l', 'l', 'o'});
  auto cut = Png(64, 64, {1, 1, 1, 1}, dir.path());
  cut.resize(cut.size() / 2);
  WriteBytes(Folder() / "snap_cut.png", cut);
  WriteBytes(Folder() / "snap_huge.png", {0x89});
  // Growing the one-byte file puts it ten bytes over the limit without building that much data in
  // memory.
  fs::resize_file(Folder() / "snap_huge.png", snapshots::kMaxFileBytes + 10);
  // A folder carries a valid snapshot name here; it must not turn up in the list.
  fs::create_directories(Folder() / "snap_folder.png");

  Game g(dir.path());
  g.Start();
  g.Open<CollectionState>(GameState::Collection);
  EXPECT_EQ(Listed(g), (std::vector<std::string>{"snap_0001.png", "snap_0002.png"}));
  // Files named like a snapshot but unreadable are logged by name, one line each. holiday.png
  // lacks the prefix, so it is passed over without a line.
  for (const char* bad : {"snap_empty.png", "snap_notes.txt", "snap_cut.png", "snap_huge.png"}) {
    EXPECT_EQ(g.LogLines(std::string("Collection: skipped the snapshot ") + bad), 1) << bad;
  }
  EXPECT_EQ(g.LogLines("holiday"), 0);
  EXPECT_FALSE(g.Shown("EmptyNote"));
  auto* img = g.FindPath("Snap_snap_0002.png/img")->GetComponent<eng::Image>();
  ASSERT_NE(img->sprite, nullptr);
  EXPECT_LE(img->sprite->texture->width(), snapshots::kThumbnailSide);

  // Back and in again: the same pictures, nothing decoded or logged again; a new file is read.
  const int decoded = g.Find("CollectionScreen")->GetComponent<CollectionUi>()->decodedFiles();
  g.Click("CollectionScreen/BackButton");
  Snap("snap_0003.png");
  g.Open<CollectionState>(GameState::Collection);
  EXPECT_EQ(Listed(g), (std::vector<std::string>{"snap_0001.png", "snap_0002.png", "snap_0003.png"}));
  EXPECT_EQ(g.Find("CollectionScreen")->GetComponent<CollectionUi>()->decodedFiles(), decoded + 1);
  EXPECT_EQ(g.LogLines("Collection: skipped the snapshot snap_cut.png"), 1);
}

TEST_F(CollectionScreen, AnEmptyOrMissingFolderLeavesThePageEmptyWithTheLikesShown) {
  // The first pass runs before the folder exists, the second after it was created, each with a
  // fresh game on the same data.
  for (bool makeFolder : {false, true}) {
    SCOPED_TRACE(makeFolder ? "empty folder" : "no folder");
    if (makeFolder) fs::create_directories(Folder());
    Game g(dir.path(), "desktop", 1);
    g.Start();
    g.Open<CollectionState>(GameState::Collection);
    EXPECT_TRUE(Listed(g).empty());
    EXPECT_TRUE(g.Shown("EmptyNote"));
    EXPECT_TRUE(g.Shown("progress_snap"));
    EXPECT_EQ(g.TextOf("progress_snap/text"), "300");  // level 1 of the first loop
  }
}

TEST_F(CollectionScreen, TheLikesGrowWithTheLevelAndTheLoop) {
  Game g(dir.path(), "desktop", 10);
  Progress::Instance().SetLevelMultiplier(2);
  g.Start();
  g.Open<CollectionState>(GameState::Collection);
  // 2 x 5250 + 10 x 50 + 250 = 11250. Without the loop part the same sum gives the 300 of level 1
  // above.
  EXPECT_EQ(g.TextOf("progress_snap/text"), std::to_string(2 * 5250 + 10 * 50 + 250));
}

// The collection counts what the powdering screen's pickers offer, by the same rule: a locked
// powder or shape shows its unlock day here too and does not count as available.
TEST_F(CollectionScreen, TheCountsAndLocksAgreeWithThePickers) {
  struct Case {
    int level, multiplier;
  };
  for (const Case c : {Case{1, 0}, Case{12, 0}, Case{50, 0}, Case{1, 1}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " cycle " + std::to_string(c.multiplier));
    ScratchDir here;
    Game g(here.path(), "desktop", 0);
    Progress& p = Progress::Instance();
    p.SetCurrentLevel(c.level);
    p.SetLevelMultiplier(c.multiplier);
    g.Start();
    g.Open<CollectionState>(GameState::Collection);
    int powders = 0, shapes = 0;
    for (int i = 0; i < POWDER_COUNT; ++i) {
      const auto powder = static_cast<Powder>(i);
      const bool locked = p.GetPowderStatus(powder) == ItemStatus::Locked;
      powders += locked ? 0 : 1;
      const std::string entry = std::string("Powder_") + ToString(powder);
      EXPECT_EQ(g.FindPath(entry + "/text")->activeSelf(), locked) << entry;
      if (locked) EXPECT_EQ(g.TextOf(entry + "/text"), "Unlocks on day " + std::to_string(p.GetPowderUnlockAtLevel(powder)));
    }
    for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
      const auto shape = static_cast<NailShape>(i);
      const bool locked = p.GetNailShapeStatus(shape) == ItemStatus::Locked;
      shapes += locked ? 0 : 1;
      EXPECT_EQ(g.FindPath(std::string("Nail_") + ToString(shape) + "/text")->activeSelf(), locked) << ToString(shape);
    }
    EXPECT_EQ(g.TextOf("progress_powder/text"), std::to_string(powders) + "/" + std::to_string(POWDER_COUNT));
    EXPECT_EQ(g.TextOf("progress_nail/text"), std::to_string(shapes) + "/" + std::to_string(NAIL_SHAPE_COUNT));
    if (c.level == 1 && c.multiplier == 0) EXPECT_LT(powders + shapes, POWDER_COUNT + NAIL_SHAPE_COUNT);
    if (c.multiplier == 1) EXPECT_EQ(powders + shapes, POWDER_COUNT + NAIL_SHAPE_COUNT);
  }
}

TEST_F(CollectionScreen, TheTabsShowTheirPagesAndTheCatalogueIsComplete) {
  Game g(dir.path());
  g.Start();
  g.Open<CollectionState>(GameState::Collection);
  EXPECT_TRUE(g.Shown("panel_snaps"));
  EXPECT_TRUE(g.Shown("backgrnd_snaps"));
  g.Click("PowderTab");
  EXPECT_TRUE(g.Shown("panel_powder"));
  EXPECT_TRUE(g.Shown("PowderTab_active"));
  EXPECT_FALSE(g.Shown("panel_snaps"));
  EXPECT_FALSE(g.Shown("backgrnd_snaps"));
  EXPECT_EQ(g.TextOf("progress_powder/text").substr(g.TextOf("progress_powder/text").find('/')),
            "/" + std::to_string(POWDER_COUNT));
  ASSERT_NE(g.FindPath("Powder_Peach")->GetComponent<eng::Image>()->sprite, nullptr);
  g.Click("NailTab");
  EXPECT_TRUE(g.Shown("panel_nail"));
  EXPECT_FALSE(g.Shown("panel_powder"));
  EXPECT_EQ(g.TextOf("progress_nail/text").substr(g.TextOf("progress_nail/text").find('/')), "/7");
  ASSERT_NE(g.FindPath("Nail_Coffin/img")->GetComponent<eng::Image>()->sprite, nullptr);
  g.Click("SnapTab");
  EXPECT_TRUE(g.Shown("panel_snaps"));
  EXPECT_FALSE(g.Shown("panel_nail"));
}

TEST_F(CollectionScreen, SavingCopiesTheSnapshotToThePicturesFolderWithANote) {
  Snap("snap_0001.png");
  Game g(dir.path());
  g.Start();
  CollectionUi* ui = g.Find("CollectionScreen")->GetComponent<CollectionUi>();
  // Points the saving at the scratch folder, so the test does not write into the real pictures
  // folder of whoever runs it.
  ui->picturesFolder = dir.path() / "Pictures";
  g.Open<CollectionState>(GameState::Collection);
  g.Click("Snap_snap_0001.png/SaveButton");
  EXPECT_TRUE(fs::exists(dir.path() / "Pictures" / "snap_0001.png"));
  // Equal bytes mean that the file itself is copied, not the reduced thumbnail.
  EXPECT_EQ(Bytes(dir.path() / "Pictures" / "snap_0001.png"), Bytes(Folder() / "snap_0001.png"));
  EXPECT_TRUE(g.Shown("SavedNote"));
  g.rt.RunSeconds(CollectionUi::CONFIRMATION_SECONDS + 0.2f);
  EXPECT_FALSE(g.Shown("SavedNote"));
}

TEST_F(CollectionScreen, ANameThatIsNoSnapshotOfTheFolderIsNotSaved) {
  Snap("snap_0001.png");
  // This file really exists where ../../secret.png leads from the snapshot folder, so the refusal
  // below cannot come from a missing file.
  WriteBytes(dir.path() / "secret.png", {1, 2, 3});
  Game g(dir.path());
  g.Start();
  CollectionUi* ui = g.Find("CollectionScreen")->GetComponent<CollectionUi>();
  ui->picturesFolder = dir.path() / "Pictures";
  g.Open<CollectionState>(GameState::Collection);
  // The names cover an empty one, paths leading out of the folder, a well-formed name without a
  // file, and the two dot entries. Each must leave its own line in the log, six in total.
  for (const char* name : {"", "../../secret.png", "/etc/passwd", "snap_9999.png", ".", ".."}) {
    SCOPED_TRACE(name);
    ui->SaveToGallary(name);
    EXPECT_FALSE(g.Shown("SavedNote"));
  }
  EXPECT_EQ(g.LogLines("Failed to update Android Gallery"), 6);
  EXPECT_FALSE(fs::exists(dir.path() / "Pictures" / "secret.png"));
}

}  // namespace
}  // namespace metatest
