// The salon front on the real scene: when the customer walks in, the special customer's offer,
// the badges, the day card and the screens its buttons open.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "framework/CameraManager.h"
#include "framework/PopupManager.h"
#include "hub/Character.h"
#include "hub/CharacterHandler.h"
#include "hub/ItemsPopupUi.h"
#include "level/GameplayState.h"
#include "progress/ItemPictures.h"
#include "progress/ProgressUtils.h"
#include "tests/hub/HubTestSupport.h"

namespace hubtest {
namespace {

// The saved mark already equals the current level, yet a fresh start must schedule her again,
// because the salon is empty after a restart. If the mark alone decided, the hub would open with
// no customer.
TEST_F(HubTest, FirstEntryAfterARestartBringsTheLevelsCustomerAfterHalfASecond) {
  progress().SetCurrentLevel(5);
  progress().SetLastLevelOfCharacterSpawn(5);  // she had walked in before the game was closed
  Start();
  ASSERT_TRUE(HubCurrent());
  EXPECT_EQ(Lines("pppp first character"), 1);
  EXPECT_EQ(progress().LastLevelOfCharacterSpawn(), 5);
  EXPECT_TRUE(hub->IsInvoking("SpawnDelay"));
  // The two waits bracket the half second: at 0.4 s the call must still be pending, and at 0.55 s
  // it must have fired. IsInvoking turns false once the delayed call has run.
  rt.RunSeconds(0.4f);
  EXPECT_TRUE(hub->IsInvoking("SpawnDelay"));
  rt.RunSeconds(0.15f);
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
  EXPECT_TRUE(hub->isFirstCharacterDone);
}

// This walks through the same steps as Start() but stops as soon as the scene holds GameFlow,
// before the frame that enters the first screen. The hub, flow and ui pointers therefore stay null
// here and must not be used. The mark of -1 has to come through loading unchanged.
TEST_F(HubTest, StartsThatEndBeforeTheCustomerComesKeepTheSpawnMarkInRange) {
  progress().SetCurrentLevel(5);
  progress().SetLastLevelOfCharacterSpawn(-1);  // the game was closed before she walked in
  InstallGameContent(rt);
  StartGame(rt);
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
  EXPECT_EQ(progress().LastLevelOfCharacterSpawn(), -1);
}

TEST_F(HubTest, PlayTappedWhileTheCustomerWalksInKeepsTheLevelsCamera) {
  progress().SetCurrentLevel(5);
  Start();
  rt.RunSeconds(1.0f);  // she is on her way from the door
  // Guards the premise: if she had already arrived, the tap would no longer fall in the middle of
  // her walk and the camera checks below would prove nothing.
  ASSERT_EQ(Lines("Player Entered Finally"), 0);
  Click("PlayButton");
  // A failed ASSERT inside Click returns from Click alone, so the state is asserted again before
  // the long wait.
  ASSERT_NE(dynamic_cast<GameplayState*>(flow->CurrentState()), nullptr);
  CameraManager* cameras = CameraManager::Find();
  ASSERT_NE(cameras, nullptr);
  rt.RunSeconds(12.0f);  // long enough for her to reach the chair and sit down
  // Her arrival happens after the level has begun and must not turn on the customer camera, which
  // would take the view away from the play camera.
  EXPECT_FALSE(cameras->character_cam2->activeSelf());
  EXPECT_TRUE(cameras->cam1->activeSelf());
}

TEST_F(HubTest, ComingBackFromTheItemsScreenBringsNoSecondCustomer) {
  progress().SetCurrentLevel(5);
  Start();
  rt.RunSeconds(1.0f);
  // Called directly to stand in for her reaching the chair, so the test need not wait out the
  // whole walk.
  ui->PlayerEntered();
  Click("NailShapesButton");
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 1);
  // Escape goes through the synthetic input device, so frames have to run before the popup can
  // react to it and close.
  rt.input().synthetic().KeyTap(eng::Key::Escape);
  rt.RunFrames(3);
  ASSERT_TRUE(HubCurrent());
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
  // Count matches part of a line, whereas Lines wants the whole line. It would thus also pick up
  // "pppp not a first character", so a total of one rules out a second hub entry of either kind.
  EXPECT_EQ(rt.memoryLog().Count("first character"), 1);
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
}

// Levels 5 and 6 share a day, so the second entry takes the "not a first character" branch with
// its longer delay. The wait is bracketed at 0.9 s and 1.05 s.
TEST_F(HubTest, TheNextLevelOfTheSameDayBringsTheNextCustomerAfterOneSecond) {
  progress().SetCurrentLevel(5);  // day 2 runs from level 4 to 6
  Start();
  rt.RunSeconds(1.0f);
  Click("PlayButton");
  ASSERT_NE(dynamic_cast<GameplayState*>(flow->CurrentState()), nullptr);
  EXPECT_FALSE(Shown("HubScreen"));
  // The level has to change before the switch, since entering the hub compares it with the earlier
  // one. The log line is there right after the switch, without running a frame.
  progress().SetCurrentLevel(6);
  flow->_SwitchState(GameState::Hub);
  EXPECT_EQ(Lines("pppp not a first character"), 1);
  rt.RunSeconds(0.9f);
  EXPECT_TRUE(hub->IsInvoking("SpawnDelay"));
  rt.RunSeconds(0.15f);
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
}

// Going from level 6 to 7 crosses from day 2 into day 3, so the second entry counts as a first
// customer again. That gives two log lines, one for each entry, and the half-second delay instead
// of the full second.
TEST_F(HubTest, ANewDayMakesTheNextCustomerComeAfterHalfASecond) {
  progress().SetCurrentLevel(6);
  Start();
  rt.RunSeconds(1.0f);
  flow->_SwitchState(GameState::Play);
  progress().SetCurrentLevel(7);  // day 3
  flow->_SwitchState(GameState::Hub);
  EXPECT_EQ(Lines("pppp first character"), 2);
  rt.RunSeconds(0.55f);
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
}

// The first two fields are the inputs; the rest is what hub entry must make of them. spawnLog is
// compared with whole lines, so "first character" and "pppp first character" tell the special and
// the regular branch apart.
struct VipCase {
  bool videoReady;
  bool layered;
  bool staysSpecial;
  const char* spawnLog;
  const char* spawnTimer;
};

class HubVipTest : public HubTest, public ::testing::WithParamInterface<VipCase> {};

TEST_P(HubVipTest, ASpecialLevelIsOfferedOnlyWithAVideoToStartIt) {
  const VipCase& c = GetParam();
  sdk->videoReady = c.videoReady;
  progress().SetCurrentLevel(7);
  progress().SetIS_VIP_LEVEL(true);
  progress().SetIS_LayeredNails_LEVEL(c.layered);
  if (c.layered) LayeredNailsOn();
  Start();
  EXPECT_EQ(progress().IS_VIP_LEVEL(), c.staysSpecial);
  // A dropped master class is dropped whole, or the next VIP would be played as one.
  EXPECT_EQ(progress().IS_LayeredNails_LEVEL(), c.staysSpecial && c.layered);
  EXPECT_EQ(Lines(c.spawnLog), 1);
  EXPECT_TRUE(hub->IsInvoking(c.spawnTimer));
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  EXPECT_EQ(Shown("VipButton"), c.staysSpecial && !c.layered);
  EXPECT_EQ(Shown("VipSkipButton"), c.staysSpecial && !c.layered);
  EXPECT_EQ(Shown("LayeredNailButton"), c.staysSpecial && c.layered);
  EXPECT_EQ(Shown("LayeredNailSkipButton"), c.staysSpecial && c.layered);
  EXPECT_EQ(Shown("CustomerRequest"), !c.staysSpecial);
  EXPECT_EQ(Shown("PlayButton"), !c.staysSpecial);
  EXPECT_TRUE(Shown("SalonButton"));
}

INSTANTIATE_TEST_SUITE_P(Table, HubVipTest,
                         ::testing::Values(VipCase{true, false, true, "first character", "VipSpawnDelay"},
                                           VipCase{true, true, true, "first character", "VipSpawnDelay"},
                                           VipCase{false, false, false, "pppp first character", "SpawnDelay"},
                                           VipCase{false, true, false, "pppp first character", "SpawnDelay"}));

// Follows the plain special offer from its reward label through the analytics record and the video
// into the level. Showing the offer must not start the level; watching the video to its end does.
TEST_F(HubTest, TheVipOfferIsCountedAndItsVideoStartsTheLevel) {
  progress().SetCurrentLevel(7);
  progress().SetIS_VIP_LEVEL(true);
  Start();
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  EXPECT_EQ(Find("VipButton")->transform().GetChild(2)->gameObject()->GetComponent<eng::Text>()->text,
            "+Bonus$" + std::to_string(ProgressUtils::GetVipLevelReward()));
  auto records = ZephAnalyticsManager::localSink()->Records();
  ASSERT_FALSE(records.empty());
  // The impression has to be the newest record once she is seated, so anything logged after the
  // offer appears would break this check.
  const AnalyticsRecord& shown = records.back();
  EXPECT_EQ(shown.name, "rvImpression");
  // lastMissionID is the level before the current one: 7 - 1 = 6. adReady is 1 because WatchedSdk
  // reports a ready video unless a test says otherwise. The whole parameter set is compared, so an
  // extra key fails too.
  EventParams expected{{"lastMissionID", 6}, {"awardType", "vipLevel"}, {"awardName", "startVip"},
                       {"location", "vipLevel"}, {"adReady", 1}};
  EXPECT_EQ(shown.params, expected);

  Click("VipButton");
  EXPECT_TRUE(HubCurrent());  // the video plays first
  rt.RunSeconds(4.0f);         // watched to the end
  EXPECT_NE(dynamic_cast<GameplayState*>(flow->CurrentState()), nullptr);
  EXPECT_TRUE(progress().IS_VIP_LEVEL());
  // activeSelf is used instead of Shown because Shown is also false when just a parent is hidden,
  // as the hub screen is during play. These objects must be switched off themselves, or they would
  // reappear with the hub.
  EXPECT_FALSE(Find("VipButton")->activeSelf());
  EXPECT_FALSE(Find("VipHead")->activeSelf());
}

// Skipping turns the level into a regular one without leaving the hub: both flags are cleared, the
// spawn mark is set to this level, the offer's objects vanish and the ordinary SpawnDelay is
// scheduled.
TEST_F(HubTest, SkippingALayeredNailOfferBringsTheRegularCustomerOneSecondLater) {
  progress().SetCurrentLevel(7);
  progress().SetIS_VIP_LEVEL(true);
  progress().SetIS_LayeredNails_LEVEL(true);
  LayeredNailsOn();
  Start();
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  Click("LayeredNailSkipButton");
  EXPECT_FALSE(progress().IS_VIP_LEVEL());
  EXPECT_FALSE(progress().IS_LayeredNails_LEVEL());
  EXPECT_EQ(progress().LastLevelOfCharacterSpawn(), 7);
  for (const char* gone : {"LayeredNailButton", "LayeredNailSkipButton", "LayeredNailHead", "LayeredNailMessage"}) {
    EXPECT_FALSE(Shown(gone)) << gone;
  }
  EXPECT_TRUE(HubCurrent());
  // Click has already run two frames of this second, so the first wait stops at 0.9 s to stay
  // clear of the limit, and the next 0.15 s passes it.
  rt.RunSeconds(0.9f);
  EXPECT_TRUE(hub->IsInvoking("SpawnDelay"));
  rt.RunSeconds(0.15f);
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
  ui->PlayerEntered();  // the regular customer of the same level sits down
  EXPECT_TRUE(Shown("CustomerRequest"));
  EXPECT_TRUE(Shown("PlayButton"));
}

// In the first row 400 coins cover the 350 for interior level 2, so the badge shows; with 300 they
// do not. The row with interior 6 also shows that wall 5 and floor 5 give no badge for 400 coins.
struct SalonBadgeCase {
  int coins, interior, wall, floor;
  bool shown;
};

class HubSalonBadgeTest : public HubTest, public ::testing::WithParamInterface<SalonBadgeCase> {};

// The badge is the button's first child, so the order of children in the scene matters here. Its
// own active flag is read, right after hub entry.
TEST_P(HubSalonBadgeTest, TheSalonButtonIsMarkedWhenAnUpgradeIsAffordable) {
  const SalonBadgeCase& c = GetParam();
  progress().SetCurrentLevel(5);
  progress().SetCurrency(c.coins);
  progress().SetInteriorLevel(c.interior);
  progress().SetWallLevel(c.wall);
  progress().SetFloorLevel(c.floor);
  Start();
  EXPECT_EQ(Find("SalonButton")->transform().GetChild(0)->gameObject()->activeSelf(), c.shown);
}

// Interior level 2 costs 350; a finished interior (6) buys nothing even with coins for it.
INSTANTIATE_TEST_SUITE_P(Table, HubSalonBadgeTest,
                         ::testing::Values(SalonBadgeCase{400, 2, 5, 5, true}, SalonBadgeCase{400, 6, 5, 5, false},
                                           SalonBadgeCase{300, 2, 5, 5, false}, SalonBadgeCase{0, 1, 1, 1, false}));

// The badge's count is written to the log, and this test checks it against the separate lines
// logged for each filer, sticker and machine. A tool already claimed must appear in neither.
TEST_F(HubTest, TheToolsButtonIsMarkedForUnlockedToolsNotYetClaimed) {
  progress().SetCurrentLevel(60);
  rt.prefs().SetInt("unlocked_filers4", 1);  // FilingD claimed earlier
  Start();
  EXPECT_EQ(progress().UnlockedFilers().front(), 1);  // the first of each kind is always claimed
  // Find gives the index of the matching entry, negative when there is none, so it is checked
  // before it is used to index the log. The number is whatever follows the prefix on that line.
  int counted = rt.memoryLog().Find("----- cntr is ");
  ASSERT_GE(counted, 0);
  const std::string& line = rt.memoryLog().Entries()[static_cast<std::size_t>(counted)].message;
  int count = std::stoi(line.substr(std::string("----- cntr is ").size()));
  EXPECT_GT(count, 0);
  EXPECT_FALSE(rt.memoryLog().Contains("---- filer FilingD"));
  EXPECT_EQ(rt.memoryLog().Count("---- filer ") + rt.memoryLog().Count("---- sticker ") +
                rt.memoryLog().Count("---- machine "),
            count);
  EXPECT_TRUE(Find("ToolsButton")->transform().GetChild(0)->gameObject()->activeSelf());
}

// With a count of zero the line is still logged, so the test can tell "nothing to claim" from
// "never counted".
TEST_F(HubTest, NoToolsBadgeBeforeAnyClaimableToolUnlocks) {
  progress().SetCurrentLevel(2);
  Start();
  EXPECT_EQ(Lines("----- cntr is 0"), 1);
  EXPECT_FALSE(Find("ToolsButton")->transform().GetChild(0)->gameObject()->activeSelf());
}

TEST_F(HubTest, AtLevelSixteenTheDayCardReadsLevelOneOfFiveWithFivePips) {
  progress().SetCurrentLevel(16);
  Start();
  rt.RunSeconds(1.2f);
  EXPECT_EQ(ui->mCurrentLevelText->text, "Level 1 of 5");
  EXPECT_EQ(ui->mDayText->text, "Day 5");
  ASSERT_EQ(ui->contentDayProgress->transform().childCount(), 5);
  // Each pip's first child is its done mark. Level 16 opens day 5, so no level of the day is
  // finished and all marks are off.
  for (eng::Transform* pip : ui->contentDayProgress->transform().children()) {
    EXPECT_FALSE(pip->GetChild(0)->gameObject()->activeSelf());
  }
}

// Level 18 is 18 - 16 + 1 = 3rd in its day, and the two levels before it, 16 and 17, give two done
// marks.
TEST_F(HubTest, TheDayCardFollowsTheLevelWithinTheDay) {
  progress().SetCurrentLevel(18);  // day 5: levels 16 to 20
  Start();
  rt.RunFrames(2);
  EXPECT_EQ(ui->mCurrentLevelText->text, "Level 3 of 5");
  int done = 0;
  for (eng::Transform* pip : ui->contentDayProgress->transform().children()) {
    done += pip->GetChild(0)->gameObject()->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(done, 2);
  // The level changes while the hub stays open, so the card must refresh by itself within two
  // frames. The pip count must still be five: pips of the old day may not pile up beside the new
  // ones.
  progress().SetCurrentLevel(21);  // day 6
  rt.RunFrames(2);
  EXPECT_EQ(ui->mCurrentLevelText->text, "Level 1 of 5");
  EXPECT_EQ(ui->mDayText->text, "Day 6");
  EXPECT_EQ(ui->contentDayProgress->transform().childCount(), 5);
}

TEST_F(HubTest, TheRequestBubbleShowsWhatTheCustomerAsks) {
  progress().SetCurrentLevel(3);  // she asks for a stiletto nail
  Start();
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  EXPECT_EQ(Lines("Player Entered Finally"), 1);
  EXPECT_TRUE(Shown("img_nail"));
  EXPECT_FALSE(Shown("img_powder"));
  EXPECT_EQ(Find("img_nail")->GetComponent<eng::Image>()->sprite,
            rt.assets().Load<eng::Sprite>(item_pictures::RequestNail(NailShape::Stiletto)));
  EXPECT_TRUE(Shown("TapToStart"));
  EXPECT_TRUE(Shown("NextUnlock"));
  Click("PlayButton");
  EXPECT_FALSE(Find("CustomerRequest")->activeSelf());
}

// Lavender is a powder, so the tin picture is on and the nail picture off. The label cuts the
// percentage instead of rounding it, so a ratio of 0.666 would read 66%, while the bar keeps the
// exact ratio.
TEST_F(HubTest, TheNextUnlockShowsItsPictureNameAndShare) {
  progress().SetCurrentLevel(3);  // Lavender unlocks on level 5, after Stiletto on level 1
  Start();
  EXPECT_EQ(ui->mUnlockItemName->text, "Lavender");
  EXPECT_TRUE(Find("img_nextTinToUnlock")->activeSelf());
  EXPECT_FALSE(Find("img_nextNailToUnlock")->activeSelf());
  UnlockInfo info = progress().GetNextUnlockInfo(3);
  EXPECT_EQ(ui->mUnlockProgressPercentage->text, std::to_string(static_cast<int>(info.unlockProgressRatio * 100)) + "%");
  EXPECT_FLOAT_EQ(ui->mUnlockProgress_filler->fillAmount, info.unlockProgressRatio);
}

// The level and day may arrive in different events, so each is noted separately over the whole
// list. Attribute values are text, hence "16" and "5"; level 16 is the first of day 5.
TEST_F(HubTest, TheHubTellsThePublisherItsLevelAndDay) {
  progress().SetCurrentLevel(16);
  Start();
  bool number = false, day = false, home = false;
  for (const CustomEventRecord& e : sdk->CustomEvents()) {
    if (e.eventId != "self_InGame" && e.eventId != "app_home_show") continue;
    if (e.eventId == "app_home_show") home = true;
    if (e.attributes.count("number") && e.attributes.at("number") == "16") number = true;
    if (e.attributes.count("day") && e.attributes.at("day") == "5") day = true;
  }
  EXPECT_TRUE(number);
  EXPECT_TRUE(day);
  EXPECT_TRUE(home);
}

}  // namespace
}  // namespace hubtest

// With the real customers: who is in the salon after each hub entry.
namespace hubtest {
namespace {

// Customers are found as components beneath the handler's object, so one that is walking out still
// counts until it is removed.
std::vector<Character*> Customers(HubState* hub) {
  return hub->characterHandler->gameObject()->GetComponentsInChildren<Character>();
}

// Checks the customer herself where the earlier timing tests look at the pending call: nobody at
// 0.4 s, one at 0.55 s.
TEST_F(HubTest, TheFirstCustomerWalksInHalfASecondAfterTheHubOpens) {
  progress().SetCurrentLevel(5);
  Start();
  ASSERT_NE(hub->characterHandler, nullptr);
  rt.RunSeconds(0.4f);
  EXPECT_TRUE(Customers(hub).empty());
  rt.RunSeconds(0.15f);
  EXPECT_EQ(Customers(hub).size(), 1u);
}

TEST_F(HubTest, ANewDaySendsYesterdaysCustomerAwayAtOnce) {
  progress().SetCurrentLevel(6);  // the last level of day 2
  Start();
  rt.RunSeconds(1.0f);
  ASSERT_EQ(Customers(hub).size(), 1u);
  flow->_SwitchState(GameState::Play);
  progress().SetCurrentLevel(7);
  flow->_SwitchState(GameState::Hub);
  EXPECT_EQ(Lines("pppp Its a new day"), 1);
  // One frame is allowed for the removal to take effect, well before the new customer's half
  // second is up. The salon is therefore empty in between.
  rt.RunFrames(1);
  EXPECT_TRUE(Customers(hub).empty());
  rt.RunSeconds(0.55f);
  EXPECT_EQ(Customers(hub).size(), 1u);  // today's customer
}

// Levels 4 and 5 are both in day 2, so the old customer is not removed at once but walks out. Just
// after the one-second delay both are present.
TEST_F(HubTest, OnTheSameDayTheLastCustomerWalksOutAsTheNextComesIn) {
  progress().SetCurrentLevel(4);
  Start();
  rt.RunSeconds(1.0f);
  flow->_SwitchState(GameState::Play);
  progress().SetCurrentLevel(5);
  flow->_SwitchState(GameState::Hub);
  EXPECT_EQ(Lines("pppp Its an old day"), 1);
  rt.RunSeconds(1.05f);
  EXPECT_EQ(Customers(hub).size(), 2u);  // one leaving, one coming in
  EXPECT_TRUE(rt.memoryLog().Contains("<---> move character out"));
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// The screen name serves twice: to check visibility and as the parent in the path to its back
// button.
struct MenuCase {
  const char* button;
  const char* screen;
};

class HubMenuTest : public HubTest, public ::testing::WithParamInterface<MenuCase> {};

// The menu's screens open from the hub and come back to it, without a second customer.
TEST_P(HubMenuTest, AMenuButtonOpensItsScreenAndBackReturns) {
  progress().SetCurrentLevel(5);
  Start();
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  Click(GetParam().button);
  EXPECT_FALSE(HubCurrent());
  EXPECT_FALSE(Shown("HubScreen"));
  EXPECT_TRUE(Shown(GetParam().screen));
  // The path picks the back button of this very screen; a bare "BackButton" could find one
  // belonging to another screen.
  Click(std::string(GetParam().screen) + "/BackButton");
  EXPECT_TRUE(HubCurrent());
  EXPECT_FALSE(Shown(GetParam().screen));
  EXPECT_EQ(rt.memoryLog().Count("first character"), 1);
  // Together with the single log line, this shows that returning from a menu neither repeats the
  // customer's entry nor leaves a spawn pending.
  EXPECT_FALSE(hub->IsInvoking("SpawnDelay"));
}

INSTANTIATE_TEST_SUITE_P(Table, HubMenuTest,
                         ::testing::Values(MenuCase{"SalonButton", "SalonScreen"},
                                           MenuCase{"ToolsButton", "ToolsScreen"},
                                           MenuCase{"SettingsButton", "SettingsScreen"},
                                           MenuCase{"CollectionButton", "CollectionScreen"}));

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// After the special customer's level the counter stays; the regular customer of that same
// level walks in, her request and the whole menu come back, so the VIP's coins can be spent.
TEST_F(HubTest, AfterAVipLevelTheRegularCustomerOfTheSameLevelWalksIn) {
  progress().SetCurrentLevel(7);
  progress().SetLastLevelOfCharacterSpawn(6);
  progress().SetIS_VIP_LEVEL(true);
  Start();
  const int markBefore = progress().LastLevelOfCharacterSpawn();
  ASSERT_TRUE(rt.RunUntil([&] { return Lines("Player Entered Finally") == 1; }, 15.0f));
  ASSERT_TRUE(Shown("VipButton"));
  EXPECT_EQ(progress().LastLevelOfCharacterSpawn(), markBefore);  // only the special customer came
  Click("VipButton");
  ASSERT_TRUE(rt.RunUntil([&] { return !HubCurrent(); }, 5.0f));
  auto* play = flow->GetComponent<GameplayState>();
  play->OnGameplayComplete();
  play->OnRewardsComplete();
  ASSERT_TRUE(HubCurrent());
  EXPECT_EQ(progress().CurrentLevel(), 7);
  EXPECT_EQ(progress().LastLevelOfCharacterSpawn(), 7);
  EXPECT_TRUE(hub->IsInvoking("SpawnDelay"));
  ASSERT_TRUE(rt.RunUntil([&] { return Lines("Player Entered Finally") == 2; }, 15.0f));
  for (const char* shown : {"PlayButton", "CustomerRequest", "SalonButton", "ToolsButton", "SettingsButton",
                            "CollectionButton"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
  EXPECT_FALSE(Shown("VipButton"));
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// Back from the items list, the player sees the hub as she left it: with the customer in her
// chair, the seated close-up, not the wide standing view.
TEST_F(HubTest, BackFromTheItemsListTheHubShowsTheViewItShowedBefore) {
  progress().SetCurrentLevel(5);
  Start();
  CameraManager* cameras = CameraManager::Find();
  ASSERT_NE(cameras, nullptr);
  auto* brain = cameras->mainCamera->GetComponent<eng::CameraBrain>();
  auto settle = [&] {
    ASSERT_TRUE(rt.RunUntil([&] { return !brain->isBlending(); }, 5.0f));
    rt.RunFrames(2);
  };
  ASSERT_TRUE(rt.RunUntil([&] { return cameras->character_cam2->activeSelf(); }, 25.0f)) << "she sits down";
  settle();
  const eng::Transform& seen = cameras->mainCamera->transform();
  const glm::vec3 seatedFrom = seen.position(), seatedLook = seen.forward();
  for (const char* back : {"Escape", "CloseButton"}) {
    Click("NailShapesButton");
    rt.RunFrames(3);
    ASSERT_FALSE(HubCurrent());
    if (std::string(back) == "Escape") {
      rt.input().synthetic().KeyTap(eng::Key::Escape);
    } else {
      Click("CloseButton");
    }
    rt.RunFrames(3);
    ASSERT_TRUE(HubCurrent()) << back;
    settle();
    EXPECT_LT(glm::distance(seen.position(), seatedFrom), 0.01f) << "after " << back;
    EXPECT_GT(glm::dot(seen.forward(), seatedLook), 0.999f) << "after " << back;
    EXPECT_EQ(brain->activeVirtualCamera(), cameras->character_cam2->GetComponent<eng::VirtualCamera>()) << back;
  }
}

}  // namespace
}  // namespace hubtest
