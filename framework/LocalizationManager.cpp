#include "framework/LocalizationManager.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "progress/GameData.h"
#include "progress/ProgressUtils.h"

LocalizationManager* LocalizationManager::instance() { return eng::OneInstance<LocalizationManager>::Get(); }

namespace {

// The parts of a language code in lower case: "zh_Hant-TW.UTF-8@x" gives zh, hant, tw.
std::vector<std::string> LanguageCodeParts(std::string_view code) {
  code = code.substr(0, code.find_first_of(".@"));
  std::vector<std::string> parts(1);
  for (char c : code) {
    if (c == '-' || c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return parts;
}

// Chinese is Simplified unless the code names the Traditional script or a region that writes it;
// a script named in the code wins over the region ("zh-Hans-HK" is Simplified).
DeviceLanguage ChineseScript(const std::vector<std::string>& parts) {
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return DeviceLanguage::ChineseSimplified;
    if (parts[i] == "hant") return DeviceLanguage::ChineseTraditional;
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return DeviceLanguage::ChineseTraditional;
  }
  return DeviceLanguage::ChineseSimplified;
}

}  // namespace

DeviceLanguage LocalizationManager::LanguageOf(std::string_view code) {
  const std::vector<std::string> parts = LanguageCodeParts(code);
  const std::string& lang = parts.front();
  if (lang == "ja" || lang == "jpn" || lang == "jp") return DeviceLanguage::Japanese;
  if (lang == "zh" || lang == "chn" || lang == "cn") return ChineseScript(parts);
  if (lang == "ru" || lang == "rus") return DeviceLanguage::Russian;
  if (lang == "en" || lang.empty() || lang == "c" || lang == "posix") return DeviceLanguage::English;
  return DeviceLanguage::Other;
}

DeviceLanguage LocalizationManager::CurrentDeviceLanguage() {
  return LanguageOf(eng::Runtime::Current().settings().language);
}

const char* LocalizationManager::LanguageName(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::English: return "English";
    case DeviceLanguage::Japanese: return "Japanese";
    case DeviceLanguage::ChineseSimplified: return "ChineseSimplified";
    case DeviceLanguage::ChineseTraditional: return "ChineseTraditional";
    case DeviceLanguage::Russian: return "Russian";
    case DeviceLanguage::Other: return "Unknown";
  }
  return "Unknown";
}

const char* LocalizationManager::TableFor(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::Japanese: return "localization_jpn.json";
    case DeviceLanguage::ChineseSimplified: return "localization_chn.json";
    case DeviceLanguage::Russian: return "localization_els.json";
    default: return "localization_en.json";
  }
}

void LocalizationManager::Awake() {
  // The first one stays; a second one takes its object with it.
  if (!eng::OneInstance<LocalizationManager>::Claim(this, eng::InstanceRule::KeepFirstObject)) return;
  const DeviceLanguage language = CurrentDeviceLanguage();
  eng::Debug::LogError(std::string("systemLanguage>>>") + LanguageName(language));
  runtime().scenes().DontDestroyOnLoad(gameObject());
  eng::Debug::Log("Android");
  LoadLocalizedText(TableFor(language));
  // Item names shown by the hub and the scores come from this table.
  ProgressUtils::SetLocalisedTextLookup([](const std::string& key) {
    LocalizationManager* loc = LocalizationManager::instance();
    return loc ? loc->GetLocalizedValue(key) : key;
  });
}

void LocalizationManager::OnDestroy() {
  eng::OneInstance<LocalizationManager>::Release(this);
}

bool LocalizationManager::Fill(const std::string& fileName, const std::string& text) {
  LocalizationData data;
  std::string error;
  if (!LocalizationData::Parse(text, data, error)) {
    eng::Debug::LogError("Localization table \"" + fileName + "\" couldn't be read (" + error +
                         "); texts will show as missing");
    isReady = true;
    return false;
  }
  for (auto& item : data.items) {
    if (!localizedText.emplace(item.key, item.value).second) {
      // A table may not repeat a key: the load fails and the table stays empty.
      eng::Debug::LogError("Localization table \"" + fileName + "\" has the key \"" + item.key +
                           "\" twice; the table was not loaded");
      localizedText.clear();
      return false;
    }
  }
  isReady = true;
  return true;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  localizedText.clear();
  isReady = false;
  auto text = ReadGameDataFile(std::filesystem::path("Localization") / fileName);
  if (!text) {
    eng::Debug::LogError("Localization table \"" + fileName + "\" couldn't be opened in " +
                         (GameDataDir() / "Localization").string() + "; texts will show as missing");
    isReady = true;
  } else if (Fill(fileName, *text)) {
    return;
  }
  // An unreadable table of another language gives way to the English one, so the player still
  // reads real texts; when that cannot be read either the texts show as missing.
  const std::string english = TableFor(DeviceLanguage::English);
  if (fileName == english) return;
  auto englishText = ReadGameDataFile(std::filesystem::path("Localization") / english);
  LocalizationData check;
  std::string error;
  if (!englishText || !LocalizationData::Parse(*englishText, check, error)) return;
  eng::Debug::LogError("Localization: showing the English texts instead of \"" + fileName + "\"");
  localizedText.clear();
  Fill(english, *englishText);
}

void LocalizationManager::LoadLocalizedTextEditor(const std::string& fileName) {
  localizedText.clear();
  isReady = false;
  auto text = ReadGameDataFile(std::filesystem::path("Localization") / fileName);
  if (!text) {
    eng::Debug::LogError("Cannot find file!");
    isReady = true;
    return;
  }
  Fill(fileName, *text);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
  auto it = localizedText.find(key);
  return it == localizedText.end() ? missingTextString : it->second;
}

std::string LocalizationManager::UnlockDayLabel(const std::string& caption, int day) {
  const char* gap = " ";
  switch (CurrentDeviceLanguage()) {
    case DeviceLanguage::Japanese: gap = "\n"; break;
    case DeviceLanguage::ChineseSimplified: gap = ""; break;
    default: break;
  }
  return caption + gap + std::to_string(day);
}
