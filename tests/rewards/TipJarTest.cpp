// The tip jar: which levels close a day, the caption, and the tip of 300 coins.
#include "tests/rewards/RewardsFixture.h"

#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"

namespace {

// Plays levels through to the end of the score and checks whether the tip jar follows, what it
// pays and what its caption says. The jar depends on the level just won being the last of its day,
// so a table covers both sides of the day limits and the wrap of the level counter. Two tests then
// take the jar's two ways out, the video and the skip button. The caption is tested on its own
// through a static function, without a scene.
struct DayCase {
  int levelPlayed;
  int multiplier;
  bool jar;
};

class TipJarDayTest : public RewardsTest, public ::testing::WithParamInterface<DayCase> {};

// Days have 3, 3, 4 and 5 levels, then 5 each; after level 105 the counter wraps to 1.
TEST_P(TipJarDayTest, TheJarShowsAfterTheLastLevelOfADay) {
  const DayCase& c = GetParam();
  StartAt({c.levelPlayed, c.multiplier});
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  // Read right after the click: the unlock phases before the jar pass inside the same call, so no
  // frame has to run.
  EXPECT_EQ(InReward<TipJarState>(), c.jar);
  EXPECT_EQ(tipJar()->gameObject()->activeInHierarchy(), c.jar);
}

// The days end at 3, 3 + 3 = 6, 6 + 4 = 10, 10 + 5 = 15 and then 20, 25 and so on. Level 105 also
// falls on that grid (15 + 18 * 5) but shows no jar, since the counter is back at 1 by then.
INSTANTIATE_TEST_SUITE_P(Levels, TipJarDayTest,
                         ::testing::Values(DayCase{3, 0, true}, DayCase{6, 0, true}, DayCase{10, 0, true},
                                           DayCase{15, 0, true}, DayCase{20, 0, true}, DayCase{4, 0, false},
                                           DayCase{9, 0, false}, DayCase{104, 0, false}, DayCase{105, 0, false},
                                           DayCase{3, 1, true}, DayCase{4, 1, false}),
                         [](const auto& info) {
                           // Levels 3 and 4 occur with two multipliers, so the multiplier is
                           // needed to keep the names unique.
                           return "Level" + std::to_string(info.param.levelPlayed) + "Pass" +
                                  std::to_string(info.param.multiplier);
                         });

TEST_F(RewardsTest, NoJarAfterAVipCustomerWhoFollowsTheLastLevelOfADay) {
  // Level 3 closed the first day; the VIP comes before level 4, the counter stays at 4.
  StartAt({4, 0, true});
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  EXPECT_FALSE(InReward<TipJarState>());
  EXPECT_EQ(rewards()->currentPhaseState(), nullptr);
}

TEST_F(RewardsTest, TheVideoPaysExactlyThreeHundredOnceAndTheJarClosesItself) {
  StartAt({3, 0});
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  ASSERT_TRUE(InReward<TipJarState>());
  EXPECT_EQ(tipJar()->txt_dayNumber->text, "Day 1 complete");  // level 3 closed the first day
  EXPECT_EQ(tipJar()->txt_coins->text, "300");
  const int before = Coins();
  Click(tipJar()->btn_watchAd);
  WatchVideo();
  EXPECT_EQ(Coins(), before + 300);
  // The spent button cannot be pressed again.
  EXPECT_FALSE(tipJar()->btn_watchAd->GetComponent<eng::Button>()->interactable);
  ASSERT_TRUE(rt.RunUntil([&] { return !InReward<TipJarState>(); }, 5.0f));
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_EQ(sink->Named("rvImpression").empty(), false);
}

TEST_F(RewardsTest, SkippingTheJarPaysNothing) {
  StartAt({3, 0});
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  ASSERT_TRUE(InReward<TipJarState>());
  EXPECT_FALSE(tipJar()->btn_skip->activeInHierarchy());
  // The way out without a video is held back at first and has to come within 2.5 s.
  ASSERT_TRUE(rt.RunUntil([&] { return tipJar()->btn_skip->activeInHierarchy(); }, 2.5f));
  const int before = Coins();
  Click(tipJar()->btn_skip);
  // Gives a late payment time to show up before the balance is compared.
  rt.RunSeconds(2.0f);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(InReward<TipJarState>());
}

struct CaptionCase {
  DeviceLanguage language;
  const char* expected;
};

class DayCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(DayCaptionTest, TheNumberSitsWhereTheLanguagePutsIt) {
  // Japanese sets the number before the sign and Chinese after it, both without spaces. The other
  // languages use the word "Day" and spaces, and Russian stands for those without a rule of their
  // own.
  EXPECT_EQ(TipJarUi::DayCaption(GetParam().language, 7, "Day", "日", "done"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, DayCaptionTest,
                         ::testing::Values(CaptionCase{DeviceLanguage::Japanese, "7日done"},
                                           CaptionCase{DeviceLanguage::ChineseSimplified, "日7done"},
                                           CaptionCase{DeviceLanguage::English, "Day 7 done"},
                                           CaptionCase{DeviceLanguage::Russian, "Day 7 done"}));

}  // namespace
