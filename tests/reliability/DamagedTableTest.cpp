// A localisation table that cannot be read gives way to the English one, so the player reads real
// texts instead of "Localized text not found" everywhere; English itself unreadable leaves the
// texts missing, with an error line either way.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/LocalizationManager.h"

namespace {

// Points the game at a private data folder, so each test decides which localisation tables exist
// and what they contain.
class UnreadableTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders;
    // the removal below clears leftovers of an earlier process with the same id.
    dir = std::filesystem::temp_directory_path() / ("nailsalon_tables_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Localization");
    setenv("NAILSALON_DATA", dir.c_str(), 1);
  }
  // The variable belongs to the whole process, so it is unset to keep later tests from looking in
  // a deleted folder.
  void TearDown() override {
    unsetenv("NAILSALON_DATA");
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a table
  // is loaded. An existing file is replaced.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "Localization" / name) << text; }
  LocalizationManager* Load(eng::Runtime& rt) {
    return rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  }
  static eng::RuntimeSettings Japanese() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    s.language = "ja";
    return s;
  }
  std::filesystem::path dir;
};

TEST_F(UnreadableTable, ADamagedOrMissingTableGivesWayToEnglish) {
  Write("localization_en.json", R"({"items":[{"key":"bonus","value":"Bonus"}]})");
  // In turn: an empty file, JSON cut off inside an entry, a list where an object is expected, and
  // valid JSON that repeats a key.
  const char* damaged[] = {"", "{\"items\":[{\"key\":\"bonus\",\"value\":", "[1,2]",
                           "{\"items\":[{\"key\":\"bonus\",\"value\":\"a\"},{\"key\":\"bonus\",\"value\":\"b\"}]}"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    Write("localization_jpn.json", text);
    // A new runtime for each text gives an empty log, so the error line checked below must come
    // from this load.
    eng::Runtime rt(Japanese());
    LocalizationManager* loc = Load(rt);
    EXPECT_EQ(loc->GetLocalizedValue("bonus"), "Bonus");
    EXPECT_TRUE(loc->GetIsReady());
    EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "showing the English texts instead of \"localization_jpn.json\""));
  }
  // With the file gone altogether, the English text must still appear.
  std::filesystem::remove(dir / "Localization" / "localization_jpn.json");
  eng::Runtime rt(Japanese());
  EXPECT_EQ(Load(rt)->GetLocalizedValue("bonus"), "Bonus");
}

TEST_F(UnreadableTable, WithEnglishUnreadableTooTheTextsShowAsMissing) {
  Write("localization_en.json", "not json");
  Write("localization_jpn.json", "not json either");
  eng::Runtime rt(Japanese());
  LocalizationManager* loc = Load(rt);
  EXPECT_EQ(loc->Count(), 0);
  EXPECT_EQ(loc->GetLocalizedValue("bonus"), "Localized text not found");
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "\"localization_jpn.json\" couldn't be read"));
  // With no English table to fall back on, the log must not claim that its texts are shown.
  EXPECT_FALSE(rt.memoryLog().Contains("showing the English texts"));
}

}  // namespace
