#pragma once
// The display texts of the device language: one JSON table chosen once per process, answered by
// key. The file is {"items": [{"key": "...", "value": "..."}, ...]} in UTF-8.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "framework/LocalizationData.h"

// Traditional Chinese has no table of its own and reads the English one.
enum class DeviceLanguage { English, Japanese, ChineseSimplified, ChineseTraditional, Russian, Other };

class LocalizationManager : public eng::ComponentOf<LocalizationManager> {
 public:
  static LocalizationManager* instance();

  std::string missingTextString = "Localized text not found";

  void Awake() override;
  void OnDestroy() override;

  void LoadLocalizedText(const std::string& fileName);
  void LoadLocalizedTextEditor(const std::string& fileName);
  std::string GetLocalizedValue(const std::string& key) const;
  bool GetIsReady() const { return isReady; }
  int Count() const { return static_cast<int>(localizedText.size()); }

  // The device language of this run (from --lang or the system locale).
  static DeviceLanguage CurrentDeviceLanguage();
  // "Day 4" as a locked item's label writes it in the current language: caption and number on
  // two lines in Japanese, run together in Chinese, a space between them elsewhere.
  static std::string UnlockDayLabel(const std::string& caption, int day);
  // A language code as devices and locales write it ("ja", "zh-Hant-TW", "zh_CN.UTF-8", "RU"),
  // read without regard to case.
  static DeviceLanguage LanguageOf(std::string_view code);
  static const char* LanguageName(DeviceLanguage language);
  static const char* TableFor(DeviceLanguage language);

 private:
  // Adds the items of a table's text; false (with an error line) when it cannot be read.
  bool Fill(const std::string& fileName, const std::string& text);

  std::unordered_map<std::string, std::string> localizedText;
  bool isReady = false;
};
