// The prize wheel: its schedule, the spins, the tickets and what each slot pays.
#include "tests/rewards/RewardsFixture.h"

#include <cmath>
#include <set>

#include "services/ServicesSettings.h"

namespace {

// Covers the prize wheel at three depths: the stored schedule alone, the draw of slots and tickets
// over many spins, and one whole spin on the real screen. The schedule keeps the next due level in
// a preference and moves it on when a spin is taken. A spin picks a slot and a number of full
// turns, the wheel comes to rest at 60 degrees per slot, and the slot pays either coins or one
// ticket.
TEST_F(RewardsTest, TheWheelComesAtLevelFiveThenEveryFourthLevel) {
  StartAt({2, 0});
  eng::Preferences& prefs = rt.prefs();
  struct Step {
    int level;
    bool shown;
    int storedAfter;
  };
  // Taking the spin at level 5 stores 5 + 4 = 9. Levels 6 to 8 leave that value alone, level 9 is
  // due and stores 13, and level 10 is early again.
  const Step steps[] = {{5, true, 9}, {6, false, 9}, {7, false, 9}, {8, false, 9}, {9, true, 13}, {10, false, 13}};
  for (const Step& s : steps) {
    EXPECT_EQ(SpinWheelState::TakeScheduledSpin(s.level), s.shown) << "level " << s.level;
    EXPECT_EQ(prefs.GetInt(SpinWheelState::NEXT_SPIN_KEY, -1), s.storedAfter) << "level " << s.level;
  }
  // After the wrap past the last level the counter restarts: the wheel comes again from 9 on.
  EXPECT_FALSE(SpinWheelState::TakeScheduledSpin(2));
  // Level 9 is below the 13 stored by the table, so it can be due only because the call with level
  // 2 restarted the schedule.
  EXPECT_TRUE(SpinWheelState::TakeScheduledSpin(9));
}

TEST_F(RewardsTest, WithTheFlagOffTheWheelTouchesNoPreference) {
  StartAt({4, 0});
  // Winning level 4 leads to level 5, where the wheel would be due, so the flag alone keeps it
  // away here.
  AbTest::inst()->spinWheel = false;
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  EXPECT_EQ(rewards()->currentPhaseState(), nullptr);
  EXPECT_FALSE(rt.prefs().HasKey(SpinWheelState::NEXT_SPIN_KEY));
  EXPECT_FALSE(rt.prefs().HasKey(SpinWheelUi::FIRST_SPIN_KEY));
}

TEST_F(RewardsTest, TheFirstSpinNeverLandsOnTheLastSlotAndTheTicketsDiffer) {
  StartAt({2, 0});
  SpinWheelUi* ui = wheel();
  // The wheel sits under the reward UI, which must be on for the wheel to be active in the
  // hierarchy.
  rewards()->mRewardUi->SetActive(true);
  std::set<int> firstSpins;
  std::set<int> laterSpins;
  for (int i = 0; i < 200; ++i) {
    ui->gameObject()->SetActive(true);
    const int a = ui->TicketKindOf(3), b = ui->TicketKindOf(5);
    ASSERT_NE(a, b);
    ASSERT_TRUE(a >= 0 && a <= 2 && b >= 0 && b <= 2);
    // Even passes store 0 and count as a first spin, odd passes store 1 and count as a later one,
    // 100 of each.
    rt.prefs().SetInt(SpinWheelUi::FIRST_SPIN_KEY, i % 2);
    ui->Spin();
    (i % 2 == 0 ? firstSpins : laterSpins).insert(ui->itemNumber);
    EXPECT_GE(ui->randomTime, 2);
    EXPECT_LE(ui->randomTime, 4);
    ui->gameObject()->SetActive(false);
  }
  // The sets are compared whole: slot 5 must be missing from the first spins, and every other slot
  // has to turn up at least once.
  EXPECT_EQ(firstSpins, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(laterSpins, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(rt.prefs().GetInt(SpinWheelUi::FIRST_SPIN_KEY, 0), 1);
}

TEST(SpinWheelAngles, SlotFourWithThreeTurnsRestsAtTwoHundredForty) {
  // 3 * 360 + 4 * 60 = 1320, and without the three full turns 240 degrees remain.
  EXPECT_EQ(SpinWheelUi::TargetAngle(4, 3), 1320);
  EXPECT_EQ(SpinWheelUi::TargetAngle(4, 3) % 360, 240);
}

// A whole spin on the real screen: the wheel stops on its slot, the prize is paid, the popup's
// way out comes, and continue ends the rewards.
TEST_F(RewardsTest, ASpinStopsOnItsSlotPaysItsPrizeAndContinueEndsTheRewards) {
  StartAt({4, 0});
  AbTest::inst()->spinWheel = true;
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  ASSERT_TRUE(InReward<SpinWheelState>());
  SpinWheelUi* ui = wheel();
  const int coins = Coins();
  int tickets = 0;
  // Summed over all kinds, because the kind of ticket behind a slot is drawn and not known here.
  for (const char* key : SpinWheelUi::TICKET_KEYS) tickets += rt.prefs().GetInt(key, 0);
  Click(ui->firstSpin_btn);
  ASSERT_TRUE(ui->spinning());
  ASSERT_TRUE(rt.RunUntil([&] { return ui->rewardPopUp_panle->activeInHierarchy(); }, 10.0f));
  EXPECT_NEAR(ui->restingAngle(), static_cast<float>(ui->itemNumber * 60), 0.01f);
  // Zero means a ticket slot: the balance then stays as it was and the ticket total grows by one.
  const int paid = SpinWheelUi::CoinsOf(ui->itemNumber);
  int ticketsAfter = 0;
  for (const char* key : SpinWheelUi::TICKET_KEYS) ticketsAfter += rt.prefs().GetInt(key, 0);
  EXPECT_EQ(Coins(), coins + paid);
  EXPECT_EQ(ticketsAfter, tickets + (paid > 0 ? 0 : 1));
  EXPECT_EQ(ui->rewardCoinPopUp_panle->activeInHierarchy(), paid > 0);
  EXPECT_FALSE(ui->countinue_btn->activeInHierarchy());
  ASSERT_TRUE(rt.RunUntil([&] { return ui->countinue_btn->activeInHierarchy(); }, 2.0f));
  Click(ui->countinue_btn);
  EXPECT_EQ(rewards()->currentPhaseState(), nullptr);
}

// "Spin again" plays the stand-in's rewarded video first; the second spin starts only when it
// has been watched, pays like the first, and is offered once per visit of the wheel.
TEST_F(RewardsTest, SpinAgainPlaysAVideoAndIsOfferedOncePerVisit) {
  StartAt({4, 0});
  AbTest::inst()->spinWheel = true;
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  ASSERT_TRUE(InReward<SpinWheelState>());
  SpinWheelUi* ui = wheel();
  const int coins = Coins();
  const std::size_t before = sink->Named("rvImpression").size();
  Click(ui->firstSpin_btn);
  ASSERT_TRUE(rt.RunUntil([&] { return ui->countinue_btn->activeInHierarchy(); }, 12.0f));
  const int first = SpinWheelUi::CoinsOf(ui->itemNumber);
  ASSERT_TRUE(ui->spinAgain_btn->activeInHierarchy());
  const std::size_t impressions = sink->Named("rvImpression").size();
  EXPECT_EQ(impressions, before + 1);
  Click(ui->spinAgain_btn);
  Click(ui->spinAgain_btn);  // a double click
  EXPECT_FALSE(ui->spinning());  // nothing turns before the video has played
  EXPECT_EQ(sink->Named("rvClicked").size(), 1u);
  EXPECT_TRUE(sink->Named("rvWatched").empty());
  WatchVideo();
  EXPECT_TRUE(ui->spinning());
  EXPECT_EQ(sink->Named("rvWatched").size(), 1u);
  ASSERT_TRUE(rt.RunUntil([&] { return ui->countinue_btn->activeInHierarchy(); }, 12.0f));
  EXPECT_EQ(Coins(), coins + first + SpinWheelUi::CoinsOf(ui->itemNumber));
  EXPECT_FALSE(ui->spinAgain_btn->activeInHierarchy());  // once per visit
  EXPECT_EQ(sink->Named("rvImpression").size(), impressions);
  ui->OnSpinAgain();
  rt.RunSeconds(1.0f);
  EXPECT_FALSE(ui->spinning());
  EXPECT_EQ(sink->Named("rvClicked").size(), 1u);
}

TEST_F(RewardsTest, WithNoVideoReadyTheWheelOffersNoSecondSpin) {
  StartAt({4, 0});
  AbTest::inst()->spinWheel = true;
  ReachScoreOffer();
  Click(scoring()->skip_btn);
  ServicesSettings::Current().rewardedVideosReady = false;
  SpinWheelUi* ui = wheel();
  const std::size_t before = sink->Named("rvImpression").size();
  Click(ui->firstSpin_btn);
  ASSERT_TRUE(rt.RunUntil([&] { return ui->countinue_btn->activeInHierarchy(); }, 12.0f));
  EXPECT_FALSE(ui->spinAgain_btn->activeInHierarchy());
  EXPECT_EQ(sink->Named("rvImpression").size(), before);
}

}  // namespace
