// An unreadable saved record never stops the game and never loses what the player had: its text
// is kept under its own key, the readable members are loaded and the rest start at the defaults.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/Progress.h"
#include "ProgressTestSupport.h"

using progress_test::MakeRuntime;
using progress_test::StoredRecord;

namespace {

struct DamageCase {
  const char* what;
  std::string stored;
  std::function<ProgressData()> expected;  // what loads
  const char* problem;                     // part of the error line
};

ProgressData Defaults() { return ProgressData{}; }

}  // namespace

TEST(ProgressDamagedRecord, KeepsTheTextLoadsWhatIsReadableAndGoesOn) {
  const DamageCase cases[] = {
      {"not JSON", "{\"currency\": 500, \"currentLevel\": 9", Defaults, "not JSON"},
      {"empty text", "", Defaults, "not JSON"},
      {"binary garbage", std::string("\x01\xff\xfe progress", 12), Defaults, "not JSON"},
      {"an array", "[500, 9]", Defaults, "not an object"},
      {"a number", "42", Defaults, "not an object"},
      {"null", "null", Defaults, "not an object"},
      {"a text", "\"currency\"", Defaults, "not an object"},
      {"text for a number", R"({"currency": "lots", "currentLevel": 7, "isHapticsOn": true})",
       [] {
         ProgressData d;
         d.currentLevel = 7;
         d.isHapticsOn = true;
         return d;
       },
       "member \"currency\" has the wrong type"},
      {"number for a bool", R"({"isSoundOn": 0, "currency": 300})",
       [] {
         ProgressData d;
         d.currency = 300;
         return d;
       },
       "member \"isSoundOn\""},
      {"fraction for an int", R"({"wallLevel": 2.5, "floorLevel": 3})",
       [] {
         ProgressData d;
         d.floorLevel = 3;
         return d;
       },
       "member \"wallLevel\""},
      {"int beyond 32 bits", R"({"currency": 3000000000, "interiorLevel": 4})",
       [] {
         ProgressData d;
         d.interiorLevel = 4;
         return d;
       },
       "member \"currency\""},
      {"list with a text", R"({"unlocked_filers": [1, "2"], "unlocked_stickers": [3]})",
       [] {
         ProgressData d;
         d.unlocked_stickers = {3};
         return d;
       },
       "member \"unlocked_filers\""},
      {"object for a list", R"({"unlocked_machines": {"1": 1}, "level_multiplier": 1})",
       [] {
         ProgressData d;
         d.level_multiplier = 1;
         return d;
       },
       "member \"unlocked_machines\""},
      {"null member", R"({"currentLevel": null, "currentVipLevel": 2})",
       [] {
         ProgressData d;
         d.currentVipLevel = 2;
         return d;
       },
       "member \"currentLevel\""},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto runtime = MakeRuntime(c.stored);
    // The store keeps texts as UTF-8, so compare with the text as it holds it.
    const std::string storedText = runtime->prefs().GetString(Progress::PROGRESS_KEY);
    const Progress& p = Progress::Instance();
    EXPECT_EQ(p.Data(), c.expected());

    // The damaged text is kept exactly, and the error line says where.
    EXPECT_EQ(runtime->prefs().GetString(Progress::DAMAGED_PROGRESS_KEY, "<missing>"), storedText);
    EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "is damaged"));
    EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, c.problem));
    EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "kept under \"progress_damaged\""));

    // The repaired record replaces the damaged one, so the next start reads cleanly.
    const auto reread = ProgressData::FromJson(runtime->prefs().GetString(Progress::PROGRESS_KEY));
    EXPECT_FALSE(reread.damaged());
    EXPECT_EQ(reread.data, c.expected());
  }
}

TEST(ProgressDamagedRecord, TheGameGoesOnAfterADamagedLoad) {
  auto runtime = MakeRuntime("{oops");
  Progress& p = Progress::Instance();
  int raised = 0;
  p.OnCurrencyChanged.Add([&] { ++raised; });
  p.SetCurrency(p.Currency() + 5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(StoredRecord(*runtime)["currency"], 15);
  EXPECT_EQ(runtime->prefs().GetString(Progress::DAMAGED_PROGRESS_KEY), "{oops");
}

// A record damaged again later does not overwrite the copy kept from an earlier time.
TEST(ProgressDamagedRecord, AnEarlierKeptCopyIsNotOverwritten) {
  auto runtime = MakeRuntime("second damage");
  runtime->prefs().SetString(Progress::DAMAGED_PROGRESS_KEY, "first damage");
  Progress::Instance();
  EXPECT_EQ(runtime->prefs().GetString("progress_damaged"), "first damage");
  EXPECT_EQ(runtime->prefs().GetString("progress_damaged_2"), "second damage");
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "kept under \"progress_damaged_2\""));
}

// The same damaged text seen again (a crash before the repaired record was written) is kept once.
TEST(ProgressDamagedRecord, TheSameDamagedTextIsKeptOnce) {
  auto runtime = MakeRuntime("[]");
  runtime->prefs().SetString(Progress::DAMAGED_PROGRESS_KEY, "[]");
  Progress::Instance();
  EXPECT_FALSE(runtime->prefs().HasKey("progress_damaged_2"));
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "kept under \"progress_damaged\""));
}

TEST(ProgressDamagedRecord, ASoundRecordLeavesNoDamagedCopy) {
  auto runtime = MakeRuntime(R"({"currency": 70})");
  EXPECT_EQ(Progress::Instance().Currency(), 70);
  EXPECT_FALSE(runtime->prefs().HasKey(Progress::DAMAGED_PROGRESS_KEY));
  EXPECT_FALSE(runtime->memoryLog().Contains(eng::LogLevel::Error, "damaged"));
  EXPECT_EQ(runtime->prefs().GetString(Progress::PROGRESS_KEY), R"({"currency": 70})");  // not rewritten
}

// Another part of the game wrote a number under the record's key: treated as a damaged record.
TEST(ProgressDamagedRecord, ANumberUnderTheKeyIsKeptAsText) {
  auto runtime = MakeRuntime();
  runtime->prefs().SetInt(Progress::PROGRESS_KEY, 7);
  EXPECT_EQ(Progress::Instance().Data(), ProgressData{});
  EXPECT_EQ(runtime->prefs().GetString(Progress::DAMAGED_PROGRESS_KEY), "7");
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "the number 7, not a text"));
  EXPECT_EQ(StoredRecord(*runtime)["currency"], 10);
}
