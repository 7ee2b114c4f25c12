// The game scene starts in the right screen, asks for the banner once, and routes the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "framework/ConfirmationUi.h"
#include "framework/GameFlow.h"
#include "framework/PopupManager.h"
#include "hub/HubState.h"
#include "level/GameplayState.h"
#include "progress/Progress.h"
#include "engine/ui/Text.h"
#include "services/DNVelaManager.h"
#include "services/LocalPublisherSdk.h"
#include "services/ServicesSettings.h"
#include "tests/TestNames.h"

namespace {

// The local SDK, with the exit dialog and the banner watched.
class WatchedSdk : public LocalPublisherSdk {
 public:
  // Off by default, so the back key is left to the game. A test that wants the publisher's dialog
  // turns it on before pressing the key.
  bool supportExit = false;
  int exitDialogs = 0;
  int bannerRequests = 0;
  bool IsSupportExit() override { return supportExit; }
  void OpenExitGame() override { ++exitDialogs; }
  void OpenAd(std::string_view placement, AdResultHandler onResult, AdStartHandler onStart) override {
    // Counts the request and still passes it on, so ads behave as in the local SDK. Both handlers
    // are moved into that call and must not be used after it.
    if (placement == "banner") ++bannerRequests;
    LocalPublisherSdk::OpenAd(placement, std::move(onResult), std::move(onStart));
  }
};

class GameFlowTest : public ::testing::Test {
 protected:
  // rt is declared before sdk and is therefore built first; the body then installs the SDK and the
  // UI system before a test can start the game.
  GameFlowTest() : rt(Settings()) {
    sdk = std::make_shared<WatchedSdk>();
    PublisherSdk::Install(sdk);
    eng::UiSystem::Install(rt);
  }
  // The destructor body runs before the members are destroyed, so the watched SDK is uninstalled
  // while the runtime still exists, and the next test does not inherit it.
  ~GameFlowTest() override { PublisherSdk::Install(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // Progress has to be filled in before StartGame, since the first screen is chosen from it. The
  // game scene then gets up to 5 seconds to replace the splash and one more frame to run, and only
  // after that is flow looked up; until then it is null.
  void StartAt(int level, int multiplier) {
    Progress::Instance().SetCurrentLevel(level);
    Progress::Instance().SetLevelMultiplier(multiplier);
    InstallGameContent(rt);
    StartGame(rt);
    // The splash shows first, then the game scene replaces it.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
    flow = rt.scenes().Find("GameFlow")->GetComponent<GameFlow>();
  }
  // The key takes effect as frames run, so the helper runs three of them and callers can check the
  // result at once.
  void PressBack() {
    rt.input().synthetic().KeyTap(eng::Key::Escape);
    rt.RunFrames(3);
  }

  eng::Runtime rt;
  std::shared_ptr<WatchedSdk> sdk;
  GameFlow* flow = nullptr;
};

struct StartCase {
  int level, multiplier;
  const char* state;
};

// GameFlowTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GameFlowStartTest : public GameFlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameFlowStartTest, FirstScreenFollowsTheGlobalLevel) {
  StartAt(GetParam().level, GetParam().multiplier);
  EXPECT_TRUE(rt.memoryLog().Contains(std::string("ZP_DEBUG:: State: SwitchState -> stateId = ") + GetParam().state));
  // A count of one shows that the first state was entered directly, without passing through
  // another.
  EXPECT_EQ(rt.memoryLog().Count("ZP_DEBUG:: State: SwitchState"), 1);
  bool inPlay = dynamic_cast<GameplayState*>(flow->CurrentState()) != nullptr;
  // Comparing two booleans checks the Hub rows too: for them the current state must not be a
  // GameplayState.
  EXPECT_EQ(inPlay, std::string(GetParam().state) == "Play");
}

// Only level 1 with multiplier 0 opens in Play. {1, 1} has the same level, but its multiplier
// sends it to the hub like the higher levels.
INSTANTIATE_TEST_SUITE_P(Table, GameFlowStartTest,
                         ::testing::Values(StartCase{1, 0, "Play"}, StartCase{5, 0, "Hub"}, StartCase{1, 1, "Hub"},
                                           StartCase{2, 0, "Hub"}),
                         [](const auto& info) {
                           const StartCase& c = info.param;
                           return TestCaseName("Level" + std::to_string(c.level) + "_Multiplier" +
                                               std::to_string(c.multiplier) + "_" + c.state);
                         });

TEST_F(GameFlowTest, SplashLoadsTheGameSceneAndTellsThePublisher) {
  StartAt(5, 0);
  EXPECT_EQ(rt.scenes().active()->name(), "MainScene");
  int load = rt.memoryLog().Find("ZP_DEBUG:: SplashScreen: LoadMainGameScene...");
  // The order check below compares positions in the log. Without this line, a negative position
  // for a missing entry would let that check pass.
  ASSERT_GE(load, 0);
  EXPECT_GT(rt.memoryLog().Find("ZP_DEBUG:: State: SwitchState -> stateId = Hub"), load);
  ASSERT_FALSE(sdk->CustomEvents().empty());
  EXPECT_EQ(sdk->CustomEvents()[0].eventId, "app_loading_show");  // the salon front's own come after
  EXPECT_EQ(rt.scenes().Find("SplashScreen"), nullptr);
  EXPECT_NE(rt.scenes().Find("AudioController"), nullptr);  // kept from the splash
}

TEST_F(GameFlowTest, TheBannerIsRequestedOnceOneSecondAfterStart) {
  StartAt(5, 0);
  // StartAt has already run a frame of the game scene, so this ends at about 0.87 s and the next
  // step at about 1.07 s. The two checks lie on either side of the one-second mark.
  rt.RunSeconds(0.85f);
  EXPECT_EQ(sdk->bannerRequests, 0);
  rt.RunSeconds(0.2f);
  EXPECT_EQ(sdk->bannerRequests, 1);
  // Long enough for a repeated request to show up in the count.
  rt.RunSeconds(5.0f);
  EXPECT_EQ(sdk->bannerRequests, 1);
}

TEST_F(GameFlowTest, BackKeyGoesToThePublishersExitDialogWhenItHasOne) {
  sdk->supportExit = true;
  StartAt(5, 0);
  PressBack();
  EXPECT_EQ(sdk->exitDialogs, 1);
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);  // the hub never saw the key
}

TEST_F(GameFlowTest, BackKeyAtTheHubAsksBeforeQuittingAndNoKeepsPlaying) {
  StartAt(5, 0);
  PressBack();
  PopupManager* popups = PopupManager::Instance();
  ASSERT_EQ(popups->OpenCount(), 1);
  PressBack();  // the dialog takes the key: "no"
  EXPECT_EQ(popups->OpenCount(), 0);
  EXPECT_FALSE(rt.quitRequested());
  // The first dialog is closed, so this press reaches the hub again and opens a new one for the
  // "yes" answer.
  PressBack();
  auto* dialog = dynamic_cast<ConfirmationUi*>(popups->Top());
  ASSERT_NE(dialog, nullptr);
  // Called directly instead of tapping, so the test does not depend on where the button is laid
  // out.
  dialog->_YesClicked();
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(popups->OpenCount(), 0);
}

// While a rewarded video plays the back key belongs to it: no quit question waits behind the
// video for when it ends, and the video still pays.
TEST_F(GameFlowTest, BackKeyDuringAVideoBelongsToTheVideo) {
  StartAt(5, 0);
  int rewards = 0;
  DNVelaManager::instance()->OnShowAd("gift_mfzs", [&] { ++rewards; });
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("AdPlayer") != nullptr; }, 2.0f));
  PressBack();
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("AdPlayer") == nullptr; }, 10.0f));
  rt.RunFrames(5);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
  EXPECT_FALSE(rt.quitRequested());
  PressBack();  // after the video the key is the salon front's again
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 1);
}

TEST_F(GameFlowTest, ThePlayButtonOfTheSalonFrontStartsTheLevel) {
  StartAt(5, 0);
  ASSERT_NE(dynamic_cast<HubState*>(flow->CurrentState()), nullptr);
  // Screen y grows upwards from the bottom: 40 lies under the Play button at 360, while the ad's
  // close button at 1810 is near the top.
  rt.input().synthetic().Tap({540, 40});  // below the button: nothing
  rt.RunFrames(4);
  ASSERT_NE(dynamic_cast<HubState*>(flow->CurrentState()), nullptr);
  rt.input().synthetic().Tap({540, 360});  // the Play button on the 1080x1920 screen
  rt.RunFrames(4);
  EXPECT_NE(dynamic_cast<GameplayState*>(flow->CurrentState()), nullptr);
  EXPECT_FALSE(rt.scenes().Find("HubScreen"));
  EXPECT_TRUE(rt.scenes().Find("SalonStage"));
  // Built from the state's own constant, so the test follows a change of the delay; the extra 0.1
  // s lets the delay run out.
  rt.RunSeconds(GameplayState::kStartDelay + 0.1f);
  EXPECT_TRUE(rt.scenes().Find("GameplayUi"));
}

TEST_F(GameFlowTest, ARewardedVideoShowsThePlayerAndClosingItEarlyGivesNoReward) {
  StartAt(5, 0);
  // The player stays inactive until a video opens, so the lookup has to include inactive objects.
  eng::GameObject* player = rt.scenes().persistent().FindIncludingInactive("AdPlayer");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->activeSelf());
  int rewards = 0;
  DNVelaManager::instance()->OnShowAd("gift_mfzs", [&] { ++rewards; });
  rt.Frame(1.0f / 60);
  EXPECT_TRUE(player->activeInHierarchy());
  rt.RunSeconds(1.0f);
  rt.input().synthetic().Tap({970, 1810});  // the close button, top right of the 1080x1920 screen
  rt.RunFrames(4);
  EXPECT_FALSE(player->activeSelf());
  // As long as the wait that earns the reward below, so a reward still running after the early
  // close would be counted here.
  rt.RunSeconds(4.0f);
  EXPECT_EQ(rewards, 0);

  DNVelaManager::instance()->OnShowAd("gift_mfzs", [&] { ++rewards; });
  rt.RunSeconds(4.0f);  // watched to the end
  // The counter was still 0 after the closed video, so 1 means that exactly one reward came from
  // the second.
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(player->activeSelf());
}

TEST_F(GameFlowTest, NoVideoReadyShowsTheToastLine) {
  StartAt(5, 0);
  ServicesSettings::Current().rewardedVideosReady = false;
  DNVelaManager::instance()->OnShowAd("gift_mfzs", [] {});
  eng::GameObject* toast = rt.scenes().persistent().FindIncludingInactive("Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_EQ(toast->transform().Find("Text")->gameObject()->GetComponent<eng::Text>()->text, "No video is ready right now");
  rt.RunSeconds(1.5f);
  EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
