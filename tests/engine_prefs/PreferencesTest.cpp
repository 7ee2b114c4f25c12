#include "engine/core/Preferences.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::Preferences;

namespace {

// Reads in binary so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The parent folder must exist; a failed open is not reported here. The
// stream closes on return, so the data is in the file before the next statement of the caller.
void WriteAll(const fs::path& p, const std::string& data) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << data;
}

// Looks at the top level of the folder only, and in no particular order, so callers compare the
// count and not positions.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
  }
  return found;
}

// The runtime is a member, so it is built before SetUp and is still alive when the stores in a
// test body are destroyed.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain a slash, as in
    // "IsKeptAsideAndReadableEntriesRecovered/GarbageLine"; left in, it would split the folder
    // name into two levels.
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("nailsalon-prefs-" + std::to_string(::getpid()) + "-" + name);
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.jsonl";
  }
  void TearDown() override { fs::remove_all(dir_); }

  static eng::RuntimeSettings QuietSettings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::Runtime runtime_{QuietSettings()};
  fs::path dir_, file_;
};

TEST_F(PreferencesTest, ValuesOfEveryTypeSurviveAReload) {
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"progress", R"({"CurrentLevel":12,"Coins":350,"name":"a \"quoted\"\nline"})"},
      {"unicode", "美甲沙龙 ✨ salón"},
      {"key with spaces and \"quotes\"", "x"},
      {"long", std::string(100000, 'z')},
  };
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"minus", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"unlocked_filers3", 1}};
  // Values that a careless text form would lose: 0.1 and 1/3 have no exact binary value, 1e-45f
  // rounds to the smallest subnormal float, and infinity has no JSON number.
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},          {"neg", -2.5e-7f}, {"huge", std::numeric_limits<float>::max()},
      {"tiny", 1e-45f},         {"negzero", -0.0f}, {"inf", std::numeric_limits<float>::infinity()},
      {"third", 1.0f / 3.0f}};
  {
    Preferences prefs(file_);
    for (const auto& [k, v] : strings) prefs.SetString(k, v);
    for (const auto& [k, v] : ints) prefs.SetInt(k, v);
    for (const auto& [k, v] : floats) prefs.SetFloat(k, v);
    // Kept out of the table because NaN never equals itself, so the EXPECT_EQ loop below could not
    // check it.
    prefs.SetFloat("nan", std::nanf(""));
    EXPECT_TRUE(prefs.lastWriteOk());
  }
  Preferences reread(file_);
  EXPECT_FALSE(reread.damagedCopy());
  // The fallback differs from each stored value, the empty string included, so a lost key cannot
  // pass as a stored one.
  for (const auto& [k, v] : strings) EXPECT_EQ(reread.GetString(k, "fallback"), v) << k;
  for (const auto& [k, v] : ints) EXPECT_EQ(reread.GetInt(k, 7), v) << k;
  for (const auto& [k, v] : floats) {
    EXPECT_EQ(reread.GetFloat(k, 7.0f), v) << k;
    // -0.0f == 0.0f is true, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(reread.GetFloat(k)), std::signbit(v)) << k;
  }
  EXPECT_TRUE(std::isnan(reread.GetFloat("nan")));
  // A value read as another type answers the fallback.
  EXPECT_EQ(reread.GetInt("progress", 5), 5);
  // "zero" holds the integer 0. Getting the fallback here, and 1.5 in the next line, shows that
  // nothing is converted between types.
  EXPECT_EQ(reread.GetString("zero", "fb"), "fb");
  EXPECT_EQ(reread.GetFloat("zero", 1.5f), 1.5f);
  EXPECT_FALSE(reread.HasKey("missing"));
  EXPECT_EQ(reread.GetString("missing", "fb"), "fb");
  EXPECT_TRUE(DamagedCopies(dir_).empty());
  EXPECT_FALSE(runtime_.memoryLog().Contains(LogLevel::Error, "Preferences"));
}

TEST_F(PreferencesTest, OverwriteAndDeleteReachTheDisk) {
  {
    Preferences prefs(file_);
    prefs.SetInt("openMarble", 1);
    prefs.SetInt("openMarble", 2);
    prefs.SetString("FIRSTSPIN", "yes");
    prefs.SetFloat("FIRSTSPIN", 0.5f);  // a new type replaces the old value
    prefs.SetInt("gone", 3);
    // A key set and then deleted must be missing after the reload; deleting a key that was never
    // set is allowed too.
    prefs.DeleteKey("gone");
    prefs.DeleteKey("never-there");
  }
  {
    Preferences prefs(file_);
    EXPECT_EQ(prefs.GetInt("openMarble"), 2);
    EXPECT_EQ(prefs.GetFloat("FIRSTSPIN"), 0.5f);
    EXPECT_EQ(prefs.GetString("FIRSTSPIN", "fb"), "fb");
    EXPECT_FALSE(prefs.HasKey("gone"));
    prefs.DeleteAll();
  }
  Preferences prefs(file_);
  EXPECT_FALSE(prefs.HasKey("openMarble"));
  EXPECT_FALSE(prefs.HasKey("FIRSTSPIN"));
  EXPECT_FALSE(prefs.damagedCopy());
  // No temporary file may stay beside the store once its writes are done.
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsKeptAsTheFileWillHoldIt) {
  Preferences prefs(file_);
  // 0xC3 opens a two-byte UTF-8 sequence, but a space follows, so the text is invalid. The byte
  // 0xFF in the next key can never occur in UTF-8.
  prefs.SetString("name", "caf\xC3 au lait");
  prefs.SetInt("bad\xFFkey", 1);
  EXPECT_TRUE(prefs.lastWriteOk());
  EXPECT_TRUE(runtime_.memoryLog().Contains(LogLevel::Warning, "not valid UTF-8"));
  Preferences reread(file_);
  EXPECT_FALSE(reread.damagedCopy());
  // Memory and disk must agree right after the set, otherwise the value would change at the next
  // start.
  EXPECT_EQ(reread.GetString("name"), prefs.GetString("name"));
  EXPECT_NE(reread.GetString("name").find("au lait"), std::string::npos);
  // The bad byte has become U+FFFD, whose UTF-8 form is EF BF BD, in keys as well as in values.
  EXPECT_EQ(reread.GetInt("bad\xEF\xBF\xBDkey"), 1);
}

TEST_F(PreferencesTest, MemoryOnlyStoreWritesNothing) {
  // Without a path there is no file to write, and that counts as success, not as a failed write.
  Preferences prefs;
  prefs.SetInt("n", 4);
  EXPECT_EQ(prefs.GetInt("n"), 4);
  EXPECT_TRUE(prefs.lastWriteOk());
  EXPECT_TRUE(fs::is_empty(dir_));
}

// One damaged file and what must be left of it. Only the keys "a", "b" and "c" are used, so the
// test can also check that an unreadable entry is absent.
struct DamageCase {
  const char* name;
  std::string contents;
  std::map<std::string, int> recovered;  // entries (all integers here) that must survive
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamageCase.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public PreferencesTest, public ::testing::WithParamInterface<DamageCase> {};

// A store file has one JSON object per line, with key, type and value, and closes with a line such
// as {"end":2} that gives the number of entries.
const std::string kA = R"({"k":"a","t":"i","v":1})" "\n";
const std::string kB = R"({"k":"b","t":"i","v":2})" "\n";
const std::string kC = R"({"k":"c","t":"i","v":3})" "\n";

// Each case breaks one rule of the format. CutAtALineEnd has only whole lines, so just the missing
// end line gives it away; EntriesMissing announces 3 entries and holds 1; 99999999999 does not fit
// an int, whose maximum is 2147483647. BinaryNoise passes its length of 5 because it starts with a
// zero byte, which would otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"GarbageLine", kA + "#$%^ not json\n" + kC + "{\"end\":2}\n", {{"a", 1}, {"c", 3}}},
        DamageCase{"BadUtf8", kA + "{\"k\":\"b\",\"t\":\"s\",\"v\":\"caf\xC3\"}\n" + kC + "{\"end\":3}\n",
                   {{"a", 1}, {"c", 3}}},
        DamageCase{"CutInsideALine", kA + kB + R"({"k":"c","t":"i","v":3)", {{"a", 1}, {"b", 2}}},
        DamageCase{"LastLineWithoutItsEnd", kA + kB + "{\"end\":2}", {{"a", 1}, {"b", 2}}},
        DamageCase{"CutAtALineEnd", kA + kB, {{"a", 1}, {"b", 2}}},
        DamageCase{"EntriesMissing", kA + "{\"end\":3}\n", {{"a", 1}}},
        DamageCase{"TypeDoesNotMatchValue", kA + R"({"k":"b","t":"i","v":"two"})" "\n" + kC + "{\"end\":3}\n",
                   {{"a", 1}, {"c", 3}}},
        DamageCase{"IntegerOutOfRange", kA + R"({"k":"b","t":"i","v":99999999999})" "\n{\"end\":2}\n",
                   {{"a", 1}}},
        DamageCase{"EmptyFile", "", {}},
        DamageCase{"BinaryNoise", std::string("\x00\xFF\x13\n\x7F", 5), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStoreTest, IsKeptAsideAndReadableEntriesRecovered) {
  const DamageCase& c = GetParam();
  WriteAll(file_, c.contents);
  // Copies from earlier starts are never replaced.
  const auto now = static_cast<long long>(std::time(nullptr));
  // Takes the names for this second and the next two, so a copy named after the current time has
  // to find another name.
  for (long long t = now; t <= now + 2; ++t) WriteAll(file_.string() + ".damaged-" + std::to_string(t), "older");

  Preferences prefs(file_);
  ASSERT_TRUE(prefs.damagedCopy());
  const fs::path copy = *prefs.damagedCopy();
  EXPECT_EQ(copy.parent_path(), dir_);
  EXPECT_EQ(copy.filename().string().rfind("prefs.jsonl.damaged-", 0), 0u) << copy;
  EXPECT_EQ(ReadAll(copy), c.contents);
  // Three older copies and the new one.
  EXPECT_EQ(DamagedCopies(dir_).size(), 4u);
  for (long long t = now; t <= now + 2; ++t) EXPECT_EQ(ReadAll(file_.string() + ".damaged-" + std::to_string(t)), "older");

  // The fallback -100 cannot be mistaken for a recovered 1, 2 or 3.
  for (const auto& [k, v] : c.recovered) EXPECT_EQ(prefs.GetInt(k, -100), v) << k;
  for (const char* k : {"a", "b", "c"}) EXPECT_EQ(prefs.HasKey(k), c.recovered.count(k) > 0) << k;

  // One damaged store gives exactly one error, however many lines were bad, and it names both the
  // store and the copy so the data can be found.
  int errors = 0;
  for (const auto& e : runtime_.memoryLog().Entries()) {
    if (e.level != LogLevel::Error) continue;
    ++errors;
    EXPECT_NE(e.message.find(file_.string()), std::string::npos) << e.message;
    EXPECT_NE(e.message.find(copy.string()), std::string::npos) << e.message;
  }
  EXPECT_EQ(errors, 1);

  // What was recovered is saved at once, so the next start reads a sound store.
  Preferences again(file_);
  EXPECT_FALSE(again.damagedCopy());
  for (const auto& [k, v] : c.recovered) EXPECT_EQ(again.GetInt(k, -100), v) << k;
  // Still four: opening the repaired store set nothing more aside.
  EXPECT_EQ(DamagedCopies(dir_).size(), 4u);
}

// Something in the store's place that cannot be read as a file: one clear error line, the game
// goes on with the values in memory, and whatever is there is left exactly as it was.
TEST_F(PreferencesTest, AStoreThatCannotBeReadIsLeftAloneAndPlayGoesOnInMemory) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> put;  // puts the thing where the store goes
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "kept"); }, "a folder is in its place"},
      {"a link to nowhere", [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); },
       "it is not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / (std::string("store-") + std::to_string(&c - cases) + ".jsonl");
    c.put(file);
    {
      Preferences prefs(file);
      EXPECT_TRUE(runtime_.memoryLog().Contains(LogLevel::Error, "cannot read " + file.string() + " (" + c.reason));
      EXPECT_FALSE(prefs.lastWriteOk());
      prefs.SetInt("coins", 40);
      EXPECT_EQ(prefs.GetInt("coins"), 40);
      EXPECT_TRUE(prefs.Flush() == false);
    }
    EXPECT_TRUE(fs::is_symlink(file) || fs::is_directory(file / "kept"));
    EXPECT_TRUE(DamagedCopies(dir_).empty());
  }
}

TEST_F(PreferencesTest, FailedWriteKeepsValuesInMemoryAndLogs) {
  // A plain file stands where the parent folder should be, so the store can neither create the
  // folder nor open a file in it.
  WriteAll(dir_ / "not-a-folder", "x");
  const fs::path file = dir_ / "not-a-folder" / "prefs.jsonl";
  Preferences prefs(file);
  prefs.SetString("progress", "{}");
  EXPECT_FALSE(prefs.lastWriteOk());
  EXPECT_EQ(prefs.GetString("progress"), "{}");
  EXPECT_TRUE(runtime_.memoryLog().Contains(LogLevel::Error, "could not save " + file.string()));
  EXPECT_FALSE(prefs.damagedCopy());
}

TEST_F(PreferencesTest, WriteWorksAgainOnceTheFolderIsBack) {
  const fs::path sub = dir_ / "data";
  WriteAll(sub, "x");  // a file where the folder should be
  Preferences prefs(sub / "prefs.jsonl");
  prefs.SetInt("n", 1);
  EXPECT_FALSE(prefs.lastWriteOk());
  fs::remove(sub);
  prefs.SetInt("m", 2);
  EXPECT_TRUE(prefs.lastWriteOk());
  Preferences reread(sub / "prefs.jsonl");
  EXPECT_EQ(reread.GetInt("n"), 1);  // the value kept in memory reached the disk with the next write
  EXPECT_EQ(reread.GetInt("m"), 2);
}

// --- Deferred writes: the changes of a frame reach the disk together ---

ino_t InodeOf(const fs::path& p) {
  // Returns 0 when the file does not exist. A finished write renames a new file over the store, so
  // a changed inode reveals a write even if the contents are equal.
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(PreferencesTest, DeferredChangesAreReadAtOnceAndWrittenTogetherByFlush) {
  {
    Preferences seed(file_);
    seed.SetInt("coins", 10);
  }
  Preferences prefs(file_);
  prefs.SetDeferredWrites(true);
  const ino_t before = InodeOf(file_);
  prefs.SetInt("coins", 250);
  prefs.SetString("progress", "{\"currency\":250}");
  prefs.SetFloat("volume", 0.5f);
  // Deleting and setting the same key within one batch must keep the order of the calls: the last
  // one wins and leaves 260.
  prefs.DeleteKey("coins");
  prefs.SetInt("coins", 260);
  // Readers see every change; the disk still holds the old state, untouched.
  EXPECT_EQ(prefs.GetInt("coins"), 260);
  EXPECT_EQ(prefs.GetString("progress"), "{\"currency\":250}");
  EXPECT_TRUE(prefs.hasPendingChanges());
  EXPECT_EQ(InodeOf(file_), before);
  // A second store on the same path sees only what is on disk, which is still the seeded 10.
  EXPECT_EQ(Preferences(file_).GetInt("coins"), 10);

  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.hasPendingChanges());
  const ino_t written = InodeOf(file_);
  EXPECT_NE(written, before);
  Preferences reread(file_);
  EXPECT_EQ(reread.GetInt("coins"), 260);
  EXPECT_EQ(reread.GetString("progress"), "{\"currency\":250}");
  EXPECT_EQ(reread.GetFloat("volume"), 0.5f);
  // Nothing pending: a flush leaves the file alone.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(InodeOf(file_), written);
}

TEST_F(PreferencesTest, PendingChangesAreWrittenWhenTheStoreEndsOrDeferringStops) {
  struct Case {
    const char* what;
    std::function<void(Preferences&)> finish;
    // Whether the file must exist while the store is still alive. It is false only where the
    // destructor does the writing.
    bool onDiskBeforeTheEnd;
  };
  const Case cases[] = {
      {"store destroyed", [](Preferences&) {}, false},
      {"deferring turned off", [](Preferences& p) { p.SetDeferredWrites(false); }, true},
      {"saved explicitly", [](Preferences& p) { p.Save(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file of the case before, which holds the same value and would hide a missing
    // write.
    fs::remove(file_);
    {
      Preferences prefs(file_);
      prefs.SetDeferredWrites(true);
      prefs.SetInt("openMarble", 3);
      ASSERT_FALSE(fs::exists(file_));
      c.finish(prefs);
      EXPECT_EQ(fs::exists(file_), c.onDiskBeforeTheEnd);
    }
    EXPECT_EQ(Preferences(file_).GetInt("openMarble"), 3);
  }
}

TEST_F(PreferencesTest, FailedFlushKeepsTheChangesPendingAndReportsOnce) {
  const fs::path sub = dir_ / "data";
  WriteAll(sub, "x");  // a file where the folder should be
  Preferences prefs(sub / "prefs.jsonl");
  prefs.SetDeferredWrites(true);
  prefs.SetInt("n", 1);
  // Flushing again and again stands for a game that runs on while its disk fails: each call
  // answers false, yet the log gets one message and not one per frame.
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.hasPendingChanges());
  EXPECT_EQ(runtime_.memoryLog().Count("could not save"), 1);
  fs::remove(sub);
  // No new change was made, so this write carries the value kept from the failed flushes.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.hasPendingChanges());
  EXPECT_TRUE(runtime_.memoryLog().Contains(LogLevel::Log, "is saved again"));
  EXPECT_EQ(Preferences(sub / "prefs.jsonl").GetInt("n"), 1);
}

// --- Writing behind: the disk work leaves the frame, nothing is lost ---

TEST_F(PreferencesTest, WritingBehindKeepsTheNewestStateAndSaveWaitsForIt) {
  {
    Preferences prefs(file_);
    prefs.SetDeferredWrites(true);
    prefs.SetWriteBehind(true);
    // A frame's worth of changes, flushed every frame: states may be skipped, never the newest.
    for (int frame = 1; frame <= 200; ++frame) {
      prefs.SetInt("level", frame);
      prefs.SetString("progress", "{\"level\":" + std::to_string(frame) + "}");
      prefs.Flush();
    }
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.hasPendingChanges());
    EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
    Preferences reread(file_);
    EXPECT_EQ(reread.GetInt("level"), 200);
    EXPECT_EQ(reread.GetString("progress"), "{\"level\":200}");
    // A change made at the very end, never flushed: the store's end writes it.
    prefs.SetInt("level", 201);
  }
  EXPECT_EQ(Preferences(file_).GetInt("level"), 201);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndRetriedWhetherWrittenBehindOrNot) {
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "behind" : "in the frame");
    const fs::path sub = dir_ / (behind ? "behind" : "inline");
    WriteAll(sub, "x");  // a file where the folder should be
    const int before = runtime_.memoryLog().Count("could not save");
    Preferences prefs(sub / "prefs.jsonl");
    prefs.SetDeferredWrites(true);
    prefs.SetWriteBehind(behind);
    prefs.SetInt("n", 1);
    for (int frame = 0; frame < 5; ++frame) {
      prefs.Flush();
      EXPECT_FALSE(prefs.Save());
    }
    EXPECT_FALSE(prefs.lastWriteOk());
    EXPECT_TRUE(prefs.hasPendingChanges());
    EXPECT_EQ(runtime_.memoryLog().Count("could not save") - before, 1);
    fs::remove(sub);
    prefs.SetInt("n", 2);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.lastWriteOk());
    EXPECT_FALSE(prefs.hasPendingChanges());
    EXPECT_EQ(Preferences(sub / "prefs.jsonl").GetInt("n"), 2);
  }
}

TEST_F(PreferencesTest, RuntimeWritesAFramesChangesAtItsEndAndAtTeardown) {
  eng::RuntimeSettings settings = QuietSettings();
  settings.dataDir = dir_;
  const fs::path store = dir_ / "preferences.jsonl";
  {
    eng::Runtime run(settings);
    run.prefs().SetInt("FreePainting", 2);
    run.prefs().SetInt("openAccessories", 5);
    // The runtime's own store defers its writes, so nothing reaches the disk before the frame
    // ends.
    EXPECT_FALSE(fs::exists(store));
    run.Frame(1.0f / 60.0f);
    Preferences onDisk(store);
    EXPECT_EQ(onDisk.GetInt("FreePainting"), 2);
    EXPECT_EQ(onDisk.GetInt("openAccessories"), 5);
    run.prefs().SetInt("FreePainting", 1);  // the run ends before another frame
  }
  EXPECT_EQ(Preferences(store).GetInt("FreePainting"), 1);
}

}  // namespace
