// The publisher facade over the local SDK: channels, rewarded videos, interstitials, the
// banner / message ad / floating icon states, custom events and toasts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "services/DNVelaManager.h"
#include "services/LocalPublisherSdk.h"
#include "services/PayManager.h"
#include "services/ServicesSettings.h"
#include "services/VelaCheckIcon.h"
#include "ServicesTestSupport.h"

namespace {

using ::testing::_;
using ::testing::Return;

// Runs DNVelaManager inside a real eng::Runtime and checks what its calls leave behind: the
// playing ad, recorded events, open placements, active objects and the last toast. Most tests go
// through a LocalPublisherSdk found by PublisherSdk::Current(); the mock replaces it in the one
// test that must prove the ad calls are not made. Ad results reach the facade as time is advanced
// with RunSeconds or RunFrames, so a test starts an ad, advances time, then looks.
// ServicesSettings::Current() is shared with the code under test, and tests change it after the
// runtime is built but before the call that reads it.
class MockPublisherSdk : public PublisherSdk {
 public:
  MOCK_METHOD(std::string, GetChannel, (), (override));
  MOCK_METHOD(std::string, GetCustomSwitch, (std::string_view), (override));
  MOCK_METHOD(std::string, getConfigOrloValue, (std::string_view), (override));
  MOCK_METHOD(void, OpenPrivacyPolicy, (), (override));
  MOCK_METHOD(void, OpenUserAgreementByWeb, (), (override));
  MOCK_METHOD(bool, IsAdReady, (std::string_view), (override));
  MOCK_METHOD(void, OpenAd, (std::string_view, AdResultHandler, AdStartHandler), (override));
  MOCK_METHOD(bool, IsAdBeOpenInLevel, (std::string_view, int), (override));
  MOCK_METHOD(void, CloseAd, (std::string_view), (override));
  MOCK_METHOD(void, OpenYsAd, (const ScreenRect&, std::string_view), (override));
  MOCK_METHOD(void, OpenYsAdWhenReady, (const ScreenRect&, std::string_view), (override));
  // The two overloads share a name, so an expectation picks one by its argument count:
  // TJCustomEvent(_) or TJCustomEvent(_, _). Forbidding just one would leave the other uncovered.
  MOCK_METHOD(void, TJCustomEvent, (std::string_view), (override));
  MOCK_METHOD(void, TJCustomEvent, (std::string_view, const EventAttributes&), (override));
  MOCK_METHOD(bool, IsSupportExit, (), (override));
  MOCK_METHOD(void, OpenExitGame, (), (override));
  MOCK_METHOD(void, OpenMoreGame, (), (override));
};

class FacadeFixture : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture without parameters. "desktop" is not a test
  // channel, so OnShowAd really goes to the publisher instead of granting at once.
  explicit FacadeFixture(std::string channel = "desktop") : rt(QuietSettings(dir.path(), std::move(channel))) {
    facade = rt.scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  }
  // The cast is to a reference, so it throws std::bad_cast if another kind of publisher is
  // installed. It is looked up on each call rather than kept.
  LocalPublisherSdk& local() { return dynamic_cast<LocalPublisherSdk&>(PublisherSdk::Current()); }
  // The list is a snapshot from the moment of the call; events recorded later need a new call.
  std::vector<CustomEventRecord> Events() { return local().CustomEvents(); }

  // Must stay above rt: members are built in declaration order and rt's settings use dir.path().
  // Destruction runs the other way, so the runtime is gone before its directory object.
  ScratchDir dir;
  eng::Runtime rt;
  // Not owned here: the component belongs to its scene object. A test that destroys that object
  // must not use this pointer afterwards.
  DNVelaManager* facade;
};

// ---- Channels -----------------------------------------------------------------------------------

struct ChannelCase {
  const char* channel;
  // Expected answer of GetChannel() without an argument; the flags below are the answers when it
  // is given that name.
  bool testChannel;
  bool oppo, xiaomi, vivo, vivosd;
};

class ChannelTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelTest, SubstringAndExactTests) {
  const auto& c = GetParam();
  eng::Runtime rt(QuietSettings({}, c.channel));
  auto* facade = rt.scene().CreateObject("Vela")->AddComponent<DNVelaManager>();
  EXPECT_EQ(facade->GetChannel(), c.testChannel);
  EXPECT_EQ(facade->GetChannel("oppo"), c.oppo);
  EXPECT_EQ(facade->GetChannel("xiaomi"), c.xiaomi);
  EXPECT_EQ(facade->GetChannel("vivo"), c.vivo);
  EXPECT_EQ(facade->GetChannel("vivosd"), c.vivosd);
}

// The rows tell the two rules apart. "common_oppo" contains "common" yet is no test channel, so
// that check compares the whole name, while it does match "oppo" as a substring. "vivosd" matches
// both "vivo" and "vivosd", but "vivo" does not match the longer name. "Sucai" shows that case
// counts. The channel is also the test name, so rows must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ChannelTest,
                         ::testing::Values(ChannelCase{"desktop", false, false, false, false, false},
                                           ChannelCase{"sucai", true, false, false, false, false},
                                           ChannelCase{"common", true, false, false, false, false},
                                           ChannelCase{"common_oppo", false, true, false, false, false},
                                           ChannelCase{"Sucai", false, false, false, false, false},
                                           ChannelCase{"oppo", false, true, false, false, false},
                                           ChannelCase{"mi_xiaomi_store", false, false, true, false, false},
                                           ChannelCase{"vivosd", false, false, false, true, true},
                                           ChannelCase{"vivo", false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.channel); });

// ---- Rewarded videos ----------------------------------------------------------------------------

TEST(RewardedVideoTestChannel, GrantsAtOnceWithoutTouchingTheAdSdk) {
  eng::Runtime rt(QuietSettings());
  auto sdk = std::make_shared<MockPublisherSdk>();
  PublisherSdk::Install(sdk);
  // Expectations are set before the facade exists because gmock needs them in place before the
  // mock is called. WillRepeatedly leaves the number of channel queries open, so the facade may
  // ask as often as it likes.
  EXPECT_CALL(*sdk, GetChannel()).WillRepeatedly(Return("sucai"));
  EXPECT_CALL(*sdk, IsAdReady(_)).Times(0);
  EXPECT_CALL(*sdk, OpenAd(_, _, _)).Times(0);
  EXPECT_CALL(*sdk, TJCustomEvent(_)).Times(0);
  EXPECT_CALL(*sdk, TJCustomEvent(_, _)).Times(0);
  auto* facade = rt.scene().CreateObject("Vela")->AddComponent<DNVelaManager>();
  int rewards = 0;
  facade->OnShowAd("gift_mfzs", [&] { ++rewards; });
  // No frame has run since OnShowAd, so the reward must have been given inside the call itself.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(facade->lastTip(), "");
  facade->OnShowAd("gift_mfzs", nullptr);  // no callback: nothing to run, nothing breaks
}

TEST_F(FacadeFixture, NotReadyShowsTheNoVideoToastAndGrantsNothing) {
  ServicesSettings::Current().rewardedVideosReady = false;
  int rewards = 0;
  facade->OnShowAd("level_up_mfzs", [&] { ++rewards; });
  rt.RunSeconds(5.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(facade->lastTip(), DNVelaManager::kNoVideoTipKey);  // no table in this scene: the key
  EXPECT_EQ(local().playingAd(), nullptr);
  EXPECT_TRUE(Events().empty());
}

struct ViewCase {
  const char* name;
  float watchSeconds;  // then the video is closed, unless it already ended
  bool rewarded;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in a second Test base.
class RewardedViewTest : public FacadeFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(RewardedViewTest, OnlyAViewToTheEndRewardsAndIsCounted) {
  const auto& c = GetParam();
  int rewards = 0;
  facade->OnShowAd("level_win_mfzs", [&] { ++rewards; });
  ASSERT_NE(local().playingAd(), nullptr);
  EXPECT_EQ(local().playingAd()->duration, 3.0f);
  rt.RunSeconds(c.watchSeconds);
  local().CloseAd("level_win_mfzs");
  rt.RunSeconds(5.0f);

  EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
  EXPECT_EQ(local().playingAd(), nullptr);
  auto events = Events();
  if (c.rewarded) {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventId, "ad_video_ready");
    EXPECT_EQ(events[0].attributes, (EventAttributes{{"ad_pos", "level_win_mfzs"}}));
    EXPECT_EQ(facade->lastTip(), "");
  } else {
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(facade->lastTip(), DNVelaManager::kVideoFailedTipKey);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedViewTest,
                         ::testing::Values(ViewCase{"ClosedAtOnce", 0.0f, false},
                                           ViewCase{"ClosedAfterTwoSeconds", 2.0f, false},
                                           ViewCase{"ClosedJustBeforeTheEnd", 2.9f, false},
                                           ViewCase{"WatchedThreeSeconds", 3.0f, true},
                                           ViewCase{"WatchedLonger", 4.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeFixture, VideoRunsOnUnscaledTimeWhileTheGameIsPaused) {
  int rewards = 0;
  facade->OnShowAd("buff_mfzs", [&] { ++rewards; });
  // With a scale of zero, game time stands still. A video counted in scaled time would never reach
  // its end here and the reward would not come.
  rt.time().timeScale = 0.0f;
  rt.RunFrames(200);  // 3.3 s of frames
  EXPECT_EQ(rewards, 1);
}

TEST_F(FacadeFixture, ACompleteViewWithoutACallbackIsStillCountedAndShowsNoFailure) {
  facade->OnShowAd("gift_mfzs", nullptr);
  rt.RunSeconds(3.5f);
  // An empty tip means that a missing callback is not mistaken for a failed view; the event below
  // shows the view was counted all the same.
  EXPECT_EQ(facade->lastTip(), "");
  ASSERT_EQ(Events().size(), 1u);
}

TEST_F(FacadeFixture, OnlyOneVideoAtATime) {
  int first = 0, second = 0;
  facade->OnShowAd("gift_mfzs", [&] { ++first; });
  rt.RunSeconds(1.0f);
  EXPECT_FALSE(facade->CheckAdReady("mission_mfzs"));
  facade->OnShowAd("mission_mfzs", [&] { ++second; });
  EXPECT_EQ(facade->lastTip(), DNVelaManager::kNoVideoTipKey);  // no table in this scene: the key
  rt.RunSeconds(2.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(facade->CheckAdReady("mission_mfzs"));
}

TEST_F(FacadeFixture, FacadeDestroyedDuringTheVideoStillRewardsSafely) {
  int rewards = 0;
  facade->OnShowAd("gift_mfzs", [&] { ++rewards; });
  // The video outlives its facade by almost its whole length, so the path from the ad result to
  // the reward callback must not depend on the facade still being there.
  eng::Destroy(facade->gameObject());
  rt.RunSeconds(3.5f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(DNVelaManager::instance(), nullptr);
}

// Keeps the shown and hidden calls as text so that their order can be compared in one go. Progress
// comes many times for one ad, so it is counted and only the latest remaining time is kept.
class RecordingOverlay : public AdOverlay {
 public:
  void OnAdShown(const AdSession& s) override { log.push_back("shown " + s.placement); }
  void OnAdProgress(const AdSession& s) override { lastRemaining = s.remaining(); ++progress; }
  void OnAdHidden(const AdSession& s, bool watched) override {
    log.push_back(std::string(watched ? "watched " : "closed ") + s.placement);
  }
  std::vector<std::string> log;
  // Starts negative so that "no progress yet" differs from a video with nothing left to play.
  float lastRemaining = -1.0f;
  int progress = 0;
};

TEST_F(FacadeFixture, TheOverlayFollowsTheVideoAndItsCloseButtonAbortsIt) {
  RecordingOverlay overlay;
  local().SetOverlay(&overlay);
  int rewards = 0;
  facade->OnShowAd("gift_mfzs", [&] { ++rewards; });
  rt.RunSeconds(1.0f);
  EXPECT_GT(overlay.progress, 0);
  // 3 seconds minus the 1 second played leaves 2. The tolerance of 0.05 covers about three frames
  // at 60 frames a second.
  EXPECT_NEAR(overlay.lastRemaining, 2.0f, 0.05f);
  // The overlay's close button.
  local().CloseAd(local().playingAd()->placement);
  EXPECT_EQ(overlay.log, (std::vector<std::string>{"shown gift_mfzs", "closed gift_mfzs"}));

  facade->OnShowAd("gift_mfzs", [&] { ++rewards; });
  rt.RunSeconds(3.5f);
  EXPECT_EQ(overlay.log.back(), "watched gift_mfzs");
  // One reward for two videos: the aborted one gave nothing, and the close did not keep the second
  // from playing to its end.
  EXPECT_EQ(rewards, 1);
  // The overlay is a local and dies before the fixture's publisher, which holds its address, so it
  // has to be detached here. The checks above are EXPECTs because a failing ASSERT would return
  // early and skip this line.
  local().SetOverlay(nullptr);
}

struct ReadyCase {
  const char* name;
  bool settingReady;
  const char* placement;
  bool expected;
};

class CheckAdReadyTest : public FacadeFixture, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(CheckAdReadyTest, ButtonShownExactlyWhenAVideoIsReady) {
  const auto& c = GetParam();
  ServicesSettings::Current().rewardedVideosReady = c.settingReady;
  auto* button = rt.scene().CreateObject("VideoButton");
  // Starts the button in the opposite state, so the check below passes only if CheckAdReady really
  // switched it, both on and off.
  button->SetActive(!c.expected);
  facade->CheckAdReady(c.placement, button);
  EXPECT_EQ(button->activeSelf(), c.expected);
  EXPECT_EQ(facade->CheckAdReady(c.placement), c.expected);
  facade->CheckAdReady(c.placement, nullptr);  // no button: nothing to do
}

// Readiness needs both the setting and a rewarded placement. "level_win" is a known interstitial
// and is still refused here, just like a name that does not exist.
INSTANTIATE_TEST_SUITE_P(Table, CheckAdReadyTest,
                         ::testing::Values(ReadyCase{"Ready", true, "mission_mfzs", true},
                                           ReadyCase{"SettingSaysNo", false, "mission_mfzs", false},
                                           ReadyCase{"NotARewardedPlacement", true, "level_win", false},
                                           ReadyCase{"UnknownPlacement", true, "nothing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Interstitials ------------------------------------------------------------------------------

TEST_F(FacadeFixture, InterstitialsFollowTheDayAndQuietTimeRule) {
  auto& settings = ServicesSettings::Current();
  settings.interstitialFirstLevel = 3;
  settings.interstitialMinIntervalSeconds = 30.0f;
  // The first level is inclusive: with 3 configured, level 2 is refused and level 3 allowed.
  EXPECT_FALSE(local().IsAdBeOpenInLevel("level_win", 2));
  EXPECT_TRUE(local().IsAdBeOpenInLevel("level_win", 3));
  EXPECT_FALSE(local().IsAdBeOpenInLevel("level_win_mfzs", 9));  // not an interstitial

  facade->OnShowAdPlaque("level_win", 2, nullptr);  // too early in the game
  EXPECT_EQ(local().interstitialsShown(), 0);
  // Shown under "game_win" while the later attempts use "level_win", so the quiet time is shared
  // between placements and not kept for each one.
  facade->OnShowAdPlaque("game_win", 3, nullptr);
  EXPECT_EQ(local().interstitialsShown(), 1);
  ASSERT_NE(local().playingAd(), nullptr);
  EXPECT_EQ(local().playingAd()->kind, AdKind::Interstitial);
  rt.RunSeconds(2.5f);  // it ends on its own
  EXPECT_EQ(local().playingAd(), nullptr);

  // 2.5 + 20 = 22.5 seconds since the last interstitial began, still less than the 30 configured
  // above.
  rt.RunSeconds(20.0f);
  facade->OnShowAdPlaque("level_win", 5, nullptr);  // within the quiet time
  EXPECT_EQ(local().interstitialsShown(), 1);
  // Now 33.5 seconds since that ad began and at least 31 since it ended, so the quiet time is over
  // by either measure. Only 11 seconds have passed since the refused attempt, so a refusal does
  // not restart the wait.
  rt.RunSeconds(11.0f);
  facade->OnShowAdPlaque("level_win", 5, nullptr);
  EXPECT_EQ(local().interstitialsShown(), 2);
}

TEST_F(FacadeFixture, NoInterstitialRightAfterARewardedVideo) {
  facade->OnShowAd("gift_mfzs", nullptr);
  EXPECT_FALSE(local().IsAdBeOpenInLevel("level_win", 10));  // playing
  rt.RunSeconds(3.5f);
  // The video ended about half a second ago, so this refusal comes from the quiet time and not
  // from a busy player. Rewarded videos start the same wait as interstitials.
  EXPECT_FALSE(local().IsAdBeOpenInLevel("level_win", 10));
  // About 46.5 seconds after the video's end. This test leaves the interval as configured, so a
  // configured interval longer than that would make the last check fail.
  rt.RunSeconds(46.0f);
  EXPECT_TRUE(local().IsAdBeOpenInLevel("level_win", 10));
}

// ---- Banner, message ad, floating icon ----------------------------------------------------------

TEST_F(FacadeFixture, MessageAdSwapsWithTheBannerWhateverTheBannerWas) {
  auto* bottom = rt.scene().CreateObject("BottomArea");
  // Starts hidden so that the later check proves OnShowMSG switched the area on.
  bottom->SetActive(false);
  facade->m_bottomHT = AdArea{bottom, ScreenRect{0, 0, 540, 160}};
  std::vector<std::string> changes;
  // Records each change as the placement name with "+" for opened or "-" for closed, in the order
  // raised.
  local().OnPlacementChanged.Add([&](const std::string& p, bool open) { changes.push_back(p + (open ? "+" : "-")); });

  EXPECT_FALSE(local().IsOpen("banner"));
  // The argument does not choose the placement: "load_msg" is opened whatever name is passed,
  // using the rectangle of m_bottomHT.
  facade->OnShowMSG("anything");
  EXPECT_TRUE(local().IsOpen("load_msg"));
  EXPECT_FALSE(local().IsOpen("anything"));
  EXPECT_EQ(local().OpenArea("load_msg"), (ScreenRect{0, 0, 540, 160}));
  EXPECT_TRUE(bottom->activeSelf());
  EXPECT_FALSE(local().IsOpen("banner"));

  facade->OnHideMSG("load_msg");
  EXPECT_FALSE(local().IsOpen("load_msg"));
  EXPECT_FALSE(bottom->activeSelf());
  EXPECT_TRUE(local().IsOpen("banner"));  // shown although it was never shown before
  // The banner opens before the message ad closes, so swapping those steps in OnHideMSG would
  // break this list. There is no "banner-" entry, because the banner was not open when the message
  // ad was shown.
  EXPECT_EQ(changes, (std::vector<std::string>{"load_msg+", "banner+", "load_msg-"}));

  facade->OnShowMSG("x");
  facade->OnHideMSG("other");  // closes the placement it names
  // Unlike showing, hiding does use its argument. With a name that is not open the message ad
  // stays, the banner is open as well, and both are up together.
  EXPECT_TRUE(local().IsOpen("load_msg"));
  EXPECT_TRUE(local().IsOpen("banner"));

  facade->HideAdBanner();
  EXPECT_FALSE(local().IsOpen("banner"));
  facade->ShowAdBanner();
  // A second show while the banner is already open must leave it open and not toggle it.
  facade->ShowAdBanner();
  EXPECT_TRUE(local().IsOpen("banner"));
}

struct VelaCase {
  const char* channel;
  bool shown;
};

class FloatingIconTest : public ::testing::TestWithParam<VelaCase> {};

TEST_P(FloatingIconTest, NeverShownOnXiaomiChannels) {
  eng::Runtime rt(QuietSettings({}, GetParam().channel));
  auto* facade = rt.scene().CreateObject("Vela")->AddComponent<DNVelaManager>();
  auto* icon = rt.scene().CreateObject("MiniVideoArea");
  // Hidden at first, so in the rows where the icon is expected it must be OnShowVela that reveals
  // it.
  icon->SetActive(false);
  facade->m_mainHT = AdArea{icon, ScreenRect{400, 700, 120, 120}};
  auto& sdk = dynamic_cast<LocalPublisherSdk&>(PublisherSdk::Current());

  facade->OnShowVela();
  EXPECT_EQ(sdk.IsOpen("mini_video"), GetParam().shown);
  EXPECT_EQ(icon->activeSelf(), GetParam().shown);
  // Also runs in the rows where nothing was opened; hiding then has to leave both the placement
  // and the object off.
  facade->OnHideVela();
  EXPECT_FALSE(sdk.IsOpen("mini_video"));
  EXPECT_FALSE(icon->activeSelf());
}

// "cn_xiaomi_2" shows that the name is matched anywhere in the channel, not only when it is the
// whole of it.
INSTANTIATE_TEST_SUITE_P(Table, FloatingIconTest,
                         ::testing::Values(VelaCase{"desktop", true}, VelaCase{"xiaomi", false},
                                           VelaCase{"cn_xiaomi_2", false}, VelaCase{"oppo", true}),
                         [](const auto& info) { return std::string(info.param.channel); });

// ---- Custom events and toasts -------------------------------------------------------------------

TEST_F(FacadeFixture, CustomEventsAreJsonLinesThatOutliveTheRun) {
  facade->OnTjCustom("app_home_show");
  facade->OnTjCustom("self_InGame", "day", "3");
  // Read while the runtime is still alive, so each event must be on disk as soon as it is recorded
  // and not only at shutdown.
  std::ifstream in(dir.path() / "publisher_events.jsonl");
  std::string first, second;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_NE(first.find(R"("event":"app_home_show")"), std::string::npos) << first;
  // An event without attributes leaves the key out altogether instead of writing an empty object.
  EXPECT_EQ(first.find("attributes"), std::string::npos);
  EXPECT_NE(second.find(R"("attributes":{"day":"3"})"), std::string::npos) << second;

  // A second runtime over the same directory plays the part of the next start; its publisher must
  // read both earlier events back.
  eng::Runtime next(QuietSettings(dir.path()));
  auto events = dynamic_cast<LocalPublisherSdk&>(PublisherSdk::Current()).CustomEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[0].hasAttributes);
  EXPECT_EQ(events[1].eventId, "self_InGame");
  EXPECT_EQ(events[1].attributes.at("day"), "3");
}

TEST_F(FacadeFixture, ToastsAreLoggedRaisedAndRiseForOneSecond) {
  std::vector<std::string> raised;
  facade->OnTipShown.Add([&](const std::string& t) { raised.push_back(t); });
  facade->ShowTip("no label yet");
  // With no label assigned the toast is still remembered, logged and raised to listeners; only the
  // visible part is left out.
  EXPECT_EQ(facade->lastTip(), "no label yet");
  EXPECT_TRUE(rt.memoryLog().Contains("ShowTip: no label yet"));

  auto* label = rt.scene().CreateObject("Tip");
  label->SetActive(false);
  facade->Tip = label;
  facade->ShowTip("打开视频失败");
  EXPECT_TRUE(label->activeSelf());
  // The start height is set inside ShowTip, before any frame has run.
  EXPECT_FLOAT_EQ(label->transform().localPosition.y, 300.0f);
  rt.RunSeconds(0.5f);
  const float midway = label->transform().localPosition.y;
  EXPECT_GT(midway, 300.0f);
  EXPECT_LT(midway, 600.0f);
  // 0.5 + 0.6 = 1.1 seconds, just past the one second rise from 300 to 600. The label is then
  // hidden but keeps its end height, so each toast has to set the start height again.
  rt.RunSeconds(0.6f);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FLOAT_EQ(label->transform().localPosition.y, 600.0f);
  EXPECT_EQ(raised, (std::vector<std::string>{"no label yet", "打开视频失败"}));
}

// ---- Facade lifetime, icon switch, exit dialog --------------------------------------------------

TEST_F(FacadeFixture, TheLastFacadeIsTheInstanceAndItSurvivesSceneLoads) {
  EXPECT_EQ(DNVelaManager::instance(), facade);
  rt.scenes().Register("Other", [](eng::Scene&) {});
  rt.scenes().LoadSceneNow("Other");
  // ASSERT because the next line uses the pointer, which is only valid if the facade came through
  // the scene load.
  ASSERT_EQ(DNVelaManager::instance(), facade);
  EXPECT_FALSE(facade->isDestroying());

  auto* later = rt.scene().CreateObject("Vela2")->AddComponent<DNVelaManager>();
  EXPECT_EQ(DNVelaManager::instance(), later);
  eng::Destroy(later->gameObject());
  rt.RunFrames(1);
  // The first facade is not put back as the instance although it was never destroyed, so callers
  // must be ready for null.
  EXPECT_EQ(DNVelaManager::instance(), nullptr);
}

struct SwitchCase {
  const char* name;
  const char* value;  // null: the switch is not set
  bool visible;
};

class VelaCheckIconTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(VelaCheckIconTest, HiddenOnlyWhenTheSwitchIsZero) {
  eng::Runtime rt(QuietSettings());
  auto& switches = ServicesSettings::Current().switches;
  // Removes any configured value, so that the "Unset" row really runs without the key.
  switches.clear();
  // Has to be set before the component is added, because the icon is checked as part of
  // AddComponent with no frame in between.
  if (GetParam().value) switches["vlogo"] = GetParam().value;
  auto* icon = rt.scene().CreateObject("VelaIcon");
  icon->AddComponent<VelaCheckIcon>();
  EXPECT_EQ(icon->activeSelf(), GetParam().visible);
  // Checked again each time it is shown.
  switches["vlogo"] = "0";
  icon->SetActive(false);
  icon->SetActive(true);
  EXPECT_FALSE(icon->activeSelf());
}

// Only the exact text "0" hides the icon. An empty value, a missing key and "0 " with a trailing
// space all leave it visible.
INSTANTIATE_TEST_SUITE_P(Table, VelaCheckIconTest,
                         ::testing::Values(SwitchCase{"Zero", "0", false}, SwitchCase{"One", "1", true},
                                           SwitchCase{"Empty", "", true}, SwitchCase{"Unset", nullptr, true},
                                           SwitchCase{"ZeroWithSpace", "0 ", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalPublisher, HasNoExitDialogAndReadsConfigurationFromSettings) {
  eng::Runtime rt(QuietSettings());
  EXPECT_FALSE(PayManager::IsSupportExit());
  PayManager::OpenExitGame();
  // Opening the exit dialog without support for one must not end the game by itself.
  EXPECT_FALSE(rt.quitRequested());
  EXPECT_EQ(PublisherSdk::Current().getConfigOrloValue("Email"), ServicesSettings::Current().config["Email"]);
  // config["Email"] above would create an empty entry if the key were missing, and two empty
  // strings would compare equal. This check rules that out.
  EXPECT_FALSE(PublisherSdk::Current().getConfigOrloValue("Email").empty());
  EXPECT_EQ(PublisherSdk::Current().getConfigOrloValue("NoSuchKey"), "");
  EXPECT_EQ(PublisherSdk::Current().GetChannel(), "desktop");
}

TEST(LocalPublisher, UnknownPlacementReportsAFailureOnce) {
  eng::Runtime rt(QuietSettings());
  std::vector<int> results;
  PublisherSdk::Current().OpenAd("no_such_ad", [&](int r, const std::string&) { results.push_back(r); }, nullptr);
  // No frame has run, so the failure is reported inside OpenAd, and a second report would add
  // another entry. The null start handler is accepted on this path.
  EXPECT_EQ(results, (std::vector<int>{LocalPublisherSdk::kResultNotAvailable}));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "unknown placement \"no_such_ad\""));
}

}  // namespace
