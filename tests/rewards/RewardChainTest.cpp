// The chain of reward phases after a level: what shows, what passes at once, and how it ends.
#include "tests/rewards/RewardsFixture.h"

#include "content/GameContent.h"

#include "engine/ui/Text.h"
#include "framework/ConfirmationUi.h"
#include "framework/PopupManager.h"

namespace {

// Plays one level in the headless scene and follows the reward phases from the celebration on, by
// pressing their buttons and running the clock. A phase that ends reports through
// _OnPhaseComplete, which moves on to the next phase or, after the last one, leaves no current
// state and fires OnRewardsComplete. Further tests check when the hand is reported, where the
// interstitial is requested on two channels, and the quit dialog of the back key. Waits go through
// RunUntil with an upper limit, so a missing event fails the test instead of hanging it.
TEST_F(RewardsTest, ARegularLevelShowsTheCelebrationAndTheScoreThenTheRestPassAtOnce) {
  StartAt({8, 0});
  int completions = 0;
  rewards()->OnRewardsComplete.Add([&] { ++completions; });
  ReachCelebration();
  auto* celebration = RewardPhase<CelebrationState>();
  EXPECT_TRUE(celebration->allFingersStep->activeInHierarchy());
  EXPECT_FALSE(celebration->coinsObj->activeSelf());
  // The Next button is the only way on, and it waits two seconds.
  rt.RunSeconds(1.8f);
  EXPECT_FALSE(celebration->btn_next->activeInHierarchy());
  // With the 1.8 s already run, the limit of 0.5 s puts the button's appearance between about 1.8
  // and 2.3 s.
  ASSERT_TRUE(rt.RunUntil([&] { return celebration->btn_next->activeInHierarchy(); }, 0.5f));
  EXPECT_TRUE(celebration->txt_response->activeInHierarchy());
  EXPECT_FALSE(celebration->txt_response->GetComponentInChildren<eng::Text>()->text.empty());
  Click(celebration->btn_next);
  EXPECT_EQ(rewards()->phaseCursor(), 1);
  EXPECT_TRUE(celebration->coinsObj->activeSelf());
  ASSERT_TRUE(rt.RunUntil([&] { return scoring()->skip_btn->activeInHierarchy(); }, 10.0f));
  EXPECT_EQ(completions, 0);
  // Drops what was logged so far, so that the count below covers this click alone: the end of the
  // score plus the four phases that pass at once, 5 in all.
  rt.memoryLog().Clear();
  Click(scoring()->skip_btn);
  // Item and tool unlocks, tip jar and wheel are entered and left inside the one call.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rewards()->currentPhaseState(), nullptr);
  EXPECT_EQ(rt.memoryLog().Count("RewardPhasesControl: _OnPhaseComplete"), 5);
  EXPECT_FALSE(rewards()->mRewardUi->activeSelf());
  // A late report after the end changes nothing.
  rewards()->_OnPhaseComplete();
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(rt.RunUntil([&] { return !InLevel(); }, 2.0f));
}

TEST_F(RewardsTest, TheHandIsReportedShownOnceTheCameraHasArrived) {
  StartAt({8, 0});
  int shown = 0;
  CelebrationState::HandShown.Add([&] { ++shown; });
  ReachCelebration();
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(rt.RunUntil([&] { return shown > 0; }, CelebrationState::kLongestCameraMove + 0.5f));
  // Two more seconds would expose a second report for the same celebration.
  rt.RunSeconds(2.0f);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(RewardPhase<CelebrationState>()->allFingersStep->activeInHierarchy());
}

struct ChannelCase {
  const char* channel;
  bool interstitialOnNext;
};

// The local SDK on a distribution channel of the test's choosing.
class ChannelSdk : public WatchedSdk {
 public:
  explicit ChannelSdk(std::string channel) : channel_(std::move(channel)) {}
  std::string GetChannel() override { return channel_; }

 private:
  std::string channel_;
};

class PostLevelInterstitialTest : public RewardsTest, public ::testing::WithParamInterface<ChannelCase> {};

// On "oppo" channels the interstitial comes from the score screen, 1.25 s after it opens.
TEST_P(PostLevelInterstitialTest, NextRequestsTheLevelWinInterstitialExceptOnOppo) {
  auto channelSdk = std::make_shared<ChannelSdk>(GetParam().channel);
  // Installed before StartAt and also kept in the fixture's sdk, so that the requests read below
  // are those of this channel's object.
  PublisherSdk::Install(channelSdk);
  sdk = channelSdk;
  StartAt({8, 0});
  ReachCelebration();
  ASSERT_TRUE(rt.RunUntil([&] { return RewardPhase<CelebrationState>()->btn_next->activeInHierarchy(); }, 3.0f));
  // Requests made on the way here must not count, and front() below has to be the first one after
  // the click.
  sdk->adChances.clear();
  Click(RewardPhase<CelebrationState>()->btn_next);
  const auto levelWin = [&] {
    int n = 0;
    for (const auto& [placement, day] : sdk->adChances) n += placement == "level_win" ? 1 : 0;
    return n;
  };
  EXPECT_EQ(levelWin(), GetParam().interstitialOnNext ? 1 : 0);
  if (GetParam().interstitialOnNext) {
    // Level 8 is won by now, so the milestone is taken for level 9, the next one to play.
    EXPECT_EQ(sdk->adChances.front().second, ProgressUtils::GetMilestoneFromLevel(9));
    return;
  }
  EXPECT_FALSE(scoring()->btn_skip->activeInHierarchy());
  // 1.3 s is just past the delay of 1.25 s. The next 0.3 s make it 1.6 s, by which time the skip
  // button must have come.
  rt.RunSeconds(1.3f);
  EXPECT_EQ(levelWin(), 1);
  rt.RunSeconds(0.3f);
  EXPECT_TRUE(scoring()->btn_skip->activeInHierarchy());
}

// The test name is built from the flag alone, so a further case with the same flag would need
// another naming rule: names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Channels, PostLevelInterstitialTest,
                         ::testing::Values(ChannelCase{"desktop", true}, ChannelCase{"oppo_cn", false}),
                         [](const auto& info) { return std::string(info.param.interstitialOnNext ? "Other" : "Oppo"); });

TEST_F(RewardsTest, TheBackKeyAsksToQuitAndCancellingLeavesThePhaseAsItWas) {
  StartAt({8, 0});
  ReachScoreOffer();
  const int coins = Coins();
  EXPECT_TRUE(flow->CurrentState()->OnBackButtonPressed());
  ConfirmationUi* dialog = rewards()->mConfirmationUi;
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
  dialog->_NoClicked();
  rt.RunFrames(2);
  EXPECT_TRUE(InReward<ScoringState>());
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(rt.quitRequested());
  // The second request is answered on the same dialog object, so this also shows that a cancelled
  // dialog can be used again.
  EXPECT_TRUE(flow->CurrentState()->OnBackButtonPressed());
  dialog->_YesClicked();
  EXPECT_TRUE(rt.quitRequested());
}

}  // namespace
