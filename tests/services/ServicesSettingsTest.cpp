// The services settings file: the shipped one, and damaged ones.
#include <gtest/gtest.h>

#include "services/ServicesSettings.h"
#include "services/WebPageOpener.h"
#include "ServicesTestSupport.h"

namespace {

TEST(ServicesSettingsFile, TheShippedFileLoadsCleanlyWithUsableAddresses) {
  eng::Runtime rt(QuietSettings());
  ServicesSettings settings;
  ASSERT_TRUE(settings.LoadFile(ServicesSettings::DefaultFile()));
  EXPECT_TRUE(settings.rewardedVideosReady);
  EXPECT_FLOAT_EQ(settings.rewardedVideoSeconds, 3.0f);
  // The policy pages are the game's own, shipped with it; no more-games page is configured.
  for (const auto* page : {&settings.privacyPolicyUrl, &settings.userAgreementUrl}) {
    EXPECT_TRUE(WebPageOpener::ShippedPageAddress(*page, ServicesSettings::DataFolder())) << *page;
  }
  EXPECT_EQ(settings.moreGamesUrl, "");
  EXPECT_FALSE(settings.config["Email"].empty());
  EXPECT_EQ(settings.switches["vlogo"], "1");
  EXPECT_FALSE(rt.memoryLog().Contains(eng::LogLevel::Error, "Services settings"));
}

TEST(ServicesSettingsFile, BadMembersKeepTheirDefaultsAndTheRestIsRead) {
  eng::Runtime rt(QuietSettings());
  ServicesSettings settings;
  // False does not mean that nothing was loaded: the valid members of this text are applied all
  // the same.
  EXPECT_FALSE(settings.LoadText(R"({
    "rewardedVideosReady": "no",
    "rewardedVideoSeconds": -2,
    "interstitialFirstLevel": 0,
    "interstitialMinIntervalSeconds": 10,
    "moreGamesUrl": 5,
    "privacyPolicyUrl": "https://example.com/p",
    "config": {"Email": "help@example.com", "Bad": 3},
    "switches": [1, 2],
    "unknownKey": true
  })", "test"));
  EXPECT_TRUE(settings.rewardedVideosReady);
  EXPECT_FLOAT_EQ(settings.rewardedVideoSeconds, 3.0f);
  // Zero is refused and the default of 2 stays, just as the negative video length above falls back
  // to 3 seconds.
  EXPECT_EQ(settings.interstitialFirstLevel, 2);
  EXPECT_FLOAT_EQ(settings.interstitialMinIntervalSeconds, 10.0f);
  EXPECT_EQ(settings.moreGamesUrl, "");
  EXPECT_EQ(settings.privacyPolicyUrl, "https://example.com/p");
  EXPECT_EQ(settings.config.at("Email"), "help@example.com");
  // A bad entry inside "config" is dropped by itself and its neighbour is kept, whereas "switches"
  // with the wrong type is refused as a whole.
  EXPECT_EQ(settings.config.count("Bad"), 0u);
  EXPECT_TRUE(settings.switches.empty());
  for (const char* key : {"\"rewardedVideosReady\"", "\"rewardedVideoSeconds\"", "\"interstitialFirstLevel\"",
                          "\"moreGamesUrl\"", "\"config.Bad\"", "\"switches\""}) {
    EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, key)) << key;
  }
}

TEST(ServicesSettingsFile, NotJsonOrMissingFallsBackToBuiltInValues) {
  eng::Runtime rt(QuietSettings());
  ServicesSettings settings;
  EXPECT_FALSE(settings.LoadText("{ \"rewardedVideosReady\": fal", "broken"));
  // This is valid JSON, but the top level has to be an object, so an array is refused like the
  // broken text.
  EXPECT_FALSE(settings.LoadText("[true]", "array"));
  EXPECT_FALSE(settings.LoadFile("/nonexistent/services.json"));
  EXPECT_TRUE(settings.rewardedVideosReady);
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "broken: not a JSON object"));
  // A missing file is only a warning, while unreadable content is logged as an error.
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "not found"));
}

}  // namespace
