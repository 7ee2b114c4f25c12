// The table of the device language, lookups, and damaged tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Runtime.h"
#include "progress/GameData.h"
#include "framework/LocalizationManager.h"
#include "tests/TestNames.h"

namespace {

// Follows a device language code to its DeviceLanguage, then to a table file, and finally to the
// texts LocalizationManager returns. The runtime settings carry the code, so they must be made
// before the manager is added, which loads its table at once. Further tests compare the keys of
// the shipped tables with each other and feed damaged tables from a temporary folder. That folder
// is chosen through the NAILSALON_DATA environment variable, which has to be set before a manager
// looks for its files.
eng::RuntimeSettings WithLanguage(const std::string& lang) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  s.language = lang;
  return s;
}

struct LanguageCase {
  const char* code;
  const char* table;
  const char* oval;
};

class LocalizationLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LocalizationLanguageTest, DeviceLanguageChoosesTheTable) {
  eng::Runtime rt(WithLanguage(GetParam().code));
  auto* loc = rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  // TableFor gives a C string, so the text is compared and not the pointer.
  EXPECT_STREQ(LocalizationManager::TableFor(LocalizationManager::CurrentDeviceLanguage()), GetParam().table);
  EXPECT_TRUE(loc->GetIsReady());
  EXPECT_EQ(loc->GetLocalizedValue("oval"), GetParam().oval);
  EXPECT_EQ(loc->GetLocalizedValue("no such key"), "Localized text not found");
  // The language is logged at error level, so this entry is expected in a normal run.
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "systemLanguage>>>"));
}

// The rows for "zh-TW" and "de" have no table of their own and must fall back to the English one.
INSTANTIATE_TEST_SUITE_P(Table, LocalizationLanguageTest,
                         ::testing::Values(LanguageCase{"ru_RU", "localization_els.json", "Овал"},
                                           LanguageCase{"ja", "localization_jpn.json", "オーバル"},
                                           LanguageCase{"zh_CN", "localization_chn.json", "椭圆形"},
                                           LanguageCase{"zh-TW", "localization_en.json", "Oval"},
                                           LanguageCase{"en_GB", "localization_en.json", "Oval"},
                                           LanguageCase{"de", "localization_en.json", "Oval"}),
                         [](const auto& info) { return TestCaseName(info.param.code); });

// Device and locale codes as phones and desktops write them, in any case.
TEST(LocalizationLanguageCodes, ChooseTheirTable) {
  struct Case {
    const char* code;
    // Checked apart from the table, because several languages share the English file: "C" is
    // English and "fr_FR" is Other, yet both load localization_en.json.
    DeviceLanguage language;
    const char* table;
  };
  using L = DeviceLanguage;
  // For Chinese a script code outranks the region: "zh-HK" is traditional, but "zh-Hans-HK" is
  // simplified, and "zh-Hant-CN" is traditional in spite of CN. Letter case, the separator and
  // endings such as ".UTF-8" or "@euro" must not change the result. An empty code counts as
  // English, not as Other.
  const Case cases[] = {
      {"zh", L::ChineseSimplified, "localization_chn.json"},
      {"zh-CN", L::ChineseSimplified, "localization_chn.json"},
      {"zh-Hans", L::ChineseSimplified, "localization_chn.json"},
      {"zh_CN.UTF-8", L::ChineseSimplified, "localization_chn.json"},
      {"zh-SG", L::ChineseSimplified, "localization_chn.json"},
      {"zh-Hans-HK", L::ChineseSimplified, "localization_chn.json"},  // the script decides
      {"ZH_cn", L::ChineseSimplified, "localization_chn.json"},
      {"zh-TW", L::ChineseTraditional, "localization_en.json"},
      {"zh-Hant", L::ChineseTraditional, "localization_en.json"},
      {"zh_TW.UTF-8", L::ChineseTraditional, "localization_en.json"},
      {"zh-HK", L::ChineseTraditional, "localization_en.json"},
      {"zh_MO", L::ChineseTraditional, "localization_en.json"},
      {"zh-Hant-CN", L::ChineseTraditional, "localization_en.json"},
      {"ZH-HANT", L::ChineseTraditional, "localization_en.json"},
      {"JA", L::Japanese, "localization_jpn.json"},
      {"ja_JP.UTF-8", L::Japanese, "localization_jpn.json"},
      {"Ru", L::Russian, "localization_els.json"},
      {"ru_RU@euro", L::Russian, "localization_els.json"},
      {"EN-us", L::English, "localization_en.json"},
      {"C", L::English, "localization_en.json"},
      {"", L::English, "localization_en.json"},
      {"fr_FR", L::Other, "localization_en.json"},
  };
  for (const Case& c : cases) {
    // Adds the code to a failure message, since the same two checks run for each row.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LocalizationManager::LanguageOf(c.code), c.language);
    EXPECT_STREQ(LocalizationManager::TableFor(c.language), c.table);
  }
}

// Takes one of the codes above through a real manager, to show that the language is recognised as
// traditional Chinese although the texts come out in English.
TEST(LocalizationLanguageCodes, TraditionalChineseDeviceLoadsTheEnglishTable) {
  eng::Runtime rt(WithLanguage("zh_TW.UTF-8"));
  auto* loc = rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  EXPECT_EQ(loc->GetLocalizedValue("oval"), "Oval");
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "systemLanguage>>>ChineseTraditional"));
}

TEST(LocalizationTables, EveryLanguageHasTheSameKeysAndParses) {
  std::set<std::string> reference;
  // The English file comes first and so supplies the keys that the others are measured against.
  for (const char* file : {"localization_en.json", "localization_jpn.json", "localization_chn.json",
                           "localization_els.json"}) {
    auto text = ReadGameDataFile(std::filesystem::path("Localization") / file);
    ASSERT_TRUE(text) << file;
    LocalizationData data;
    std::string error;
    // ASSERT ends the whole test here, as the keys of a table that did not parse say nothing.
    ASSERT_TRUE(LocalizationData::Parse(*text, data, error)) << file << ": " << error;
    std::set<std::string> keys;
    // insert reports false in second when the key is already there, which is how a repeated key is
    // found.
    for (auto& item : data.items) EXPECT_TRUE(keys.insert(item.key).second) << file << " repeats " << item.key;
    // Keys that must be present by name; comparing the tables alone would not notice a key missing
    // from all of them.
    for (const char* must : {"bonus", "level", "dayy", "day", "complete", "unlock_on_day", "stiletto_square",
                             "beach_vibe"}) {
      EXPECT_TRUE(keys.count(must)) << file << " lacks " << must;
    }
    // Filled by the first file only. Sets are compared, so the order of the items in a file does
    // not matter, but a missing or an extra key fails.
    if (reference.empty()) reference = keys;
    EXPECT_EQ(keys, reference) << file;
  }
}

class DamagedTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("loc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Localization");
    // The final 1 replaces a value that is already set. TearDown removes the variable, so later
    // tests are not sent to the deleted folder.
    setenv("NAILSALON_DATA", dir.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("NAILSALON_DATA");
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before a test loads it.
    std::ofstream(dir / "Localization" / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(DamagedTableTest, DuplicateMalformedAndMissingTablesLeaveAnEmptyTableAndAnErrorLine) {
  eng::Runtime rt(WithLanguage("en"));
  Write("dup.json", R"({"items":[{"key":"a","value":"1"},{"key":"a","value":"2"}]})");
  // The item has a key but no value.
  Write("bad.json", R"({"items":[{"key":"a"}]})");
  auto* loc = rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "localization_en.json"));  // not in this folder

  loc->LoadLocalizedText("dup.json");
  // One repeated key rejects the whole table; not even the first "a" with its value "1" is kept.
  EXPECT_EQ(loc->Count(), 0);
  EXPECT_FALSE(loc->GetIsReady());
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "\"a\" twice"));

  loc->LoadLocalizedText("bad.json");
  EXPECT_EQ(loc->Count(), 0);
  // The key does occur in bad.json, so this text shows that nothing of the rejected table was
  // kept.
  EXPECT_EQ(loc->GetLocalizedValue("a"), "Localized text not found");

  loc->LoadLocalizedTextEditor("absent.json");
  // A missing file still ends as ready with this loader, whereas the rejected dup.json above left
  // the manager not ready.
  EXPECT_TRUE(loc->GetIsReady());
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "Cannot find file!"));
}

}  // namespace
