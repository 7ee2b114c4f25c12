// The score: stars, the coins of a level, the doubled reward, the VIP bonus, and skipping.
#include "tests/rewards/RewardsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Checks what the score screen pays and shows by playing a level up to it and comparing the coin
// balance before and after. The table cases set the match count on the celebration, press Next,
// let the first coin flight land, then watch the video and wait for the second flight to close the
// phase. The remaining tests cover the VIP layout, a skip during the second flight, and the unlock
// bar. Amounts are differences from a balance read beforehand, so the starting coins do not
// matter.
struct CoinCase {
  const char* name;
  int levelPlayed;      // regular level just finished (0: a VIP customer)
  int vipLevel;         // CurrentVipLevel for the VIP case
  int matches;          // starRatingCounter of the level
  int stars;
  int firstFlight;      // coins credited when the first flight lands
  int withVideo;        // coins in total when the video is watched
};

class ScoreCoinsTest : public RewardsTest, public ::testing::WithParamInterface<CoinCase> {
 public:
  // Repeats the steps of ReachScoreOffer instead of calling it, because the match count and the
  // starting balance have to be set between the celebration and the click on Next.
  void StartCase() {
    const CoinCase& c = GetParam();
    if (c.levelPlayed > 0) {
      StartAt({c.levelPlayed, 0});
    } else {
      // A VIP customer between levels 12 and 13.
      StartAt({13, 0, true});
      Progress::Instance().SetCurrentVipLevel(c.vipLevel);
    }
    ReachCelebration();
    // Has to be in place before Next opens the score, which works out stars and coins from it.
    phases->starRatingCounter = c.matches;
    ASSERT_TRUE(rt.RunUntil([&] { return RewardPhase<CelebrationState>()->btn_next->activeInHierarchy(); }, 3.0f));
    // Read before the click, so that the first flight is part of the difference.
    start = Coins();
    Click(RewardPhase<CelebrationState>()->btn_next);
    ASSERT_TRUE(rt.RunUntil([&] { return scoring()->skip_btn->activeInHierarchy(); }, 10.0f));
  }
  int start = 0;
};

TEST_P(ScoreCoinsTest, TheFirstFlightPaysTheDoubledRewardAndTheVideoPaysAgain) {
  StartCase();
  const CoinCase& c = GetParam();
  EXPECT_EQ(scoring()->starsShown(), c.stars);
  EXPECT_EQ(Coins() - start, c.firstFlight);
  EXPECT_EQ(CounterText(), std::to_string(Coins()));
  // The VIP layout has a video button of its own.
  eng::GameObject* watch = c.levelPlayed > 0 ? scoring()->btn_watchAd : scoring()->btn_VipWatchAd;
  Click(watch);
  WatchVideo();
  EXPECT_FALSE(watch->GetComponent<eng::Button>()->interactable);
  // The second flight pays and then closes the score.
  ASSERT_TRUE(rt.RunUntil([&] { return !InReward<ScoringState>(); }, 10.0f));
  EXPECT_EQ(Coins() - start, c.withVideo);
  EXPECT_EQ(CounterText(), std::to_string(Coins()));
}

// One more star is worth 5 coins before doubling: 210 becomes 220 at the first flight, and 420
// becomes 440 with the video. At level 2, three stars give 5 * 3 + 60 = 75, doubled to 150, and
// the video brings the total to 300. For the VIP the video adds 1425, which is 2.5 times the first
// 570, for 1995 in total.
INSTANTIATE_TEST_SUITE_P(
    Levels, ScoreCoinsTest,
    ::testing::Values(CoinCase{"TwoStarsAtLevelTen", 9, 0, 0, 2, 210, 420},
                      CoinCase{"ThreeStarsAtLevelTen", 9, 0, 1, 3, 220, 440},
                      CoinCase{"EarlyLevelsAlwaysGetThree", 2, 0, 0, 3, 2 * (5 * 3 + 60), 4 * (5 * 3 + 60)},
                      CoinCase{"VipLevelTwo", 0, 2, 0, 0, 570, 570 + 1425}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, AVipScoreShowsTheVipLayoutWithoutStars) {
  StartAt({13, 0, true});
  ReachScoreOffer();
  EXPECT_TRUE(scoring()->vipPanel->activeInHierarchy());
  EXPECT_FALSE(scoring()->normalPanel->activeInHierarchy());
  EXPECT_TRUE(scoring()->vipMessage->activeInHierarchy());
  // Fails only if the progress group and the first star are both active; either may be on alone.
  EXPECT_FALSE(scoring()->progress->activeInHierarchy() && scoring()->stars[0]->activeInHierarchy());
  EXPECT_EQ(scoring()->starsShown(), 0);
}

TEST_F(RewardsTest, SkippingWhileTheVideoCoinsFlyPaysNothingMore) {
  StartAt({9, 0});
  ReachScoreOffer();
  const int afterFirst = Coins();
  Click(scoring()->btn_watchAd);
  WatchVideo();
  // Makes sure the second payment is under way, with coins in the air or the reward already
  // claimed, so that the skip really interrupts something.
  ASSERT_GT(scoring()->flight.coinsInFlight() + (scoring()->isRewardClaimed ? 1 : 0), 0);
  Click(scoring()->skip_btn);
  EXPECT_FALSE(InReward<ScoringState>());
  // Leaves time for a leftover flight to land and pay, which the balance below would show.
  rt.RunSeconds(4.0f);
  EXPECT_EQ(Coins(), afterFirst);
  EXPECT_EQ(scoring()->flight.coinsInFlight(), 0);
}

TEST_F(RewardsTest, TheUnlockBarFillsFromBeforeToAfterTheLevel) {
  StartAt({9, 0});
  ReachScoreOffer();
  const UnlockInfo info = Progress::Instance().GetNextUnlockInfo(9);
  ASSERT_TRUE(info.nextItem.IsValid());
  EXPECT_TRUE(scoring()->progress->activeInHierarchy());
  EXPECT_GE(scoring()->progressBar->fillAmount, info.unlockDoneProgressRatio - 0.001f);
  // The bar may run slightly past the target ratio but not past full: for 0.5 the accepted range
  // is 0.499 to 0.521, for 0.99 it ends at 1.
  EXPECT_LE(scoring()->progressBar->fillAmount, std::min(1.0f, info.unlockDoneProgressRatio + 0.021f));
  EXPECT_FALSE(scoring()->txt_itemName->text.empty());
  EXPECT_NE(scoring()->txt_percentage->text.find('%'), std::string::npos);
}

}  // namespace
