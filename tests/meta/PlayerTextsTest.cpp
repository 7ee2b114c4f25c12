// What the player reads on the salon screens, the video toasts and the contact panel comes from
// the localisation table of the game's language: no fixed Chinese line in every language, no code
// names of the upgrades.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "meta/SalonState.h"
#include "meta/SalonUi.h"
#include "meta/SettingsState.h"
#include "meta/SettingsUi.h"
#include "services/DNVelaManager.h"
#include "services/ServicesSettings.h"
#include "tests/meta/MetaTestSupport.h"

namespace metatest {
namespace {

struct LanguageCase {
  const char* code;
  const char* day;       // the start-new-day label on day 3
  const char* noVideo;   // the toast when no video is ready
  const char* wallName;  // the starting wall
};

class PlayerTexts : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PlayerTexts, SalonLabelsToastsAndContactTextComeFromTheLanguagesTable) {
  const LanguageCase& c = GetParam();
  ScratchDir dir;
  Game g(dir.path(), "vivo", 7, c.code);  // level 7 is on day 3
  g.Start();
  ASSERT_TRUE(LocalizationManager::instance()->GetIsReady());
  g.Open<SalonState>(GameState::Salon);
  EXPECT_EQ(g.TextOf("btn_startNewDay/Day"), c.day);
  const std::regex codeName("(Interior|Wall|Floor)[A-F]");
  for (const char* row : {"InteriorRow", "WallRow", "FloorRow"}) {
    eng::Transform* name = g.Find("SalonScreen")->transform().FindDeep(row)->Find("Name");
    ASSERT_NE(name, nullptr) << row;
    const std::string& text = name->gameObject()->GetComponent<eng::Text>()->text;
    EXPECT_FALSE(text.empty()) << row;
    EXPECT_FALSE(std::regex_match(text, codeName)) << row << " shows " << text;
  }
  EXPECT_EQ(g.Find("SalonScreen")->transform().FindDeep("WallRow")->Find("Name")->gameObject()->GetComponent<eng::Text>()->text,
            c.wallName);

  ServicesSettings::Current().rewardedVideosReady = false;
  DNVelaManager::instance()->OnShowAd("level_up_mfzs", [] {});
  EXPECT_EQ(DNVelaManager::instance()->lastTip(), c.noVideo);

  // The contact text is the table's, with the address where its {0} was.
  std::string contact = LocalizationManager::instance()->GetLocalizedValue(SettingsUi::CONTACT_FORMAT_KEY);
  ASSERT_NE(contact.find("{0}"), std::string::npos);
  contact.replace(contact.find("{0}"), 3, "help@salon.example");
  EXPECT_EQ(SettingsUi::ContactText("help@salon.example"), contact);
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerTexts,
                         ::testing::Values(LanguageCase{"en", "Day 3", "No video is ready right now", "Peach plaster"},
                                           LanguageCase{"zh", "经营第3日", "沒有视频广告", "蜜桃墙面"},
                                           LanguageCase{"ja", "3日目", "今は再生できる動画がありません", "ピーチの漆喰"},
                                           LanguageCase{"ru", "День 3", "Сейчас нет доступного видео",
                                                        "Персиковая штукатурка"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace metatest
