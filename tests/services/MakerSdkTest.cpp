// The maker's plug-in layer: the fixed answers of ZephManager, remote values, the music pause.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "services/RemoteConfigHelper.h"
#include "services/ZephManager.h"
#include "ServicesTestSupport.h"

namespace {

// Checks the maker layer, where ads, privacy and remote values have fixed answers. The static
// ZephManager calls are tested without any instance, while the lifetime and music tests add the
// component to a scene object. Both ZephManager and RemoteConfigHelper allow one instance: the
// first stays and a later one destroys its own object. The callback tests run time on after the
// call, so a reward or close that came late would be noticed.
struct FixedAnswer {
  const char* name;
  // A plain function pointer is enough because the functions are static, so one test body can
  // serve every row.
  bool (*call)();
  bool expected;
};

class ZephFixedAnswerTest : public ::testing::TestWithParam<FixedAnswer> {};

TEST_P(ZephFixedAnswerTest, Answers) {
  eng::Runtime rt(QuietSettings());
  EXPECT_EQ(GetParam().call(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZephFixedAnswerTest,
    ::testing::Values(FixedAnswer{"IsRewardAdReady", &ZephManager::IsRewardAdReady, true},
                      FixedAnswer{"ShouldShowPrivacySettings", &ZephManager::ShouldShowPrivacySettings, false},
                      FixedAnswer{"ShowBanners", &ZephManager::ShowBanners, false},
                      FixedAnswer{"HideBanners", &ZephManager::HideBanners, false},
                      FixedAnswer{"IsConnectedToTheInternet", &ZephManager::IsConnectedToTheInternet, true},
                      FixedAnswer{"OnBackPressed", &ZephManager::OnBackPressed, true},
                      FixedAnswer{"ArePersonalizedAdsAccepted", &ZephManager::ArePersonalizedAdsAccepted, false},
                      FixedAnswer{"ShouldShowAgeGate", &ZephManager::ShouldShowAgeGate, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZephManagerAds, RewardingAdIsRefusedAndNeverRewardsEvenLater) {
  eng::Runtime rt(QuietSettings());
  int rewards = 0;
  EXPECT_FALSE(ZephManager::ShowRewardingAd("powder_tab", [&] { ++rewards; }));
  rt.RunSeconds(10.0f);
  // The refusal drops the callback for good; ten seconds later it still has not run.
  EXPECT_EQ(rewards, 0);
}

TEST(ZephManagerAds, InterstitialContinuesAtOnce) {
  eng::Runtime rt(QuietSettings());
  int continued = 0;
  EXPECT_TRUE(ZephManager::ShowInterstitialAd("level_end", [&] { ++continued; }));
  // The continue action has run before ShowInterstitialAd returns, as no frame is advanced here.
  // Callers must be ready to go on from inside the call.
  EXPECT_EQ(continued, 1);
  // A missing action is a caller's mistake: reported, and the answer stays the same.
  EXPECT_TRUE(ZephManager::ShowInterstitialAd("level_end", nullptr));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "without a continue action"));
}

TEST(ZephManagerAds, PrivacySettingsNeverCallBack) {
  eng::Runtime rt(QuietSettings());
  int closed = 0;
  ZephManager::ShowPrivacySettings([&] { ++closed; });
  rt.RunSeconds(2.0f);
  EXPECT_EQ(closed, 0);
}

TEST(ZephManagerLifetime, OneInstanceInitializedFromTheFirstFrame) {
  eng::Runtime rt(QuietSettings());
  auto* first = rt.scene().CreateObject("ZephManager")->AddComponent<ZephManager>();
  // Adding the component claims the instance, but initialization waits for the first frame, so the
  // flag must not be relied on before then.
  EXPECT_FALSE(first->isCoreInitialized);
  rt.RunFrames(1);
  EXPECT_TRUE(first->isCoreInitialized);
  EXPECT_EQ(ZephManager::Instance(), first);

  auto* second = rt.scene().CreateObject("ZephManager2")->AddComponent<ZephManager>();
  // The duplicate marks its whole game object for destruction during AddComponent, not just the
  // component, so anything else on that object goes with it.
  EXPECT_TRUE(second->gameObject()->isDestroying());
  rt.RunFrames(1);
  EXPECT_EQ(ZephManager::Instance(), first);
}

TEST(ZephManagerMusic, PauseSwitchesSoundOffAndResumeRestoresIt) {
  eng::Runtime rt(QuietSettings());
  auto* zeph = rt.scene().CreateObject("ZephManager")->AddComponent<ZephManager>();
  bool sound = true, sfx = false;
  // Each switch is a getter and a setter. The pause reads the current state through the first, and
  // later writes it back through the second.
  zeph->soundSwitch = {[&] { return sound; }, [&](bool v) { sound = v; }};
  zeph->sfxSwitch = {[&] { return sfx; }, [&](bool v) { sfx = v; }};
  std::vector<bool> raised;
  ZephManager::OnPauseGameMusic().Add([&](bool p) { raised.push_back(p); });

  zeph->HandlePauseGameMusic(true);
  EXPECT_FALSE(sound);
  EXPECT_FALSE(sfx);
  zeph->HandlePauseGameMusic(true);  // a repeated pause must not remember "off"
  // The first pause remembered sound on and sfx off. Had the second pause stored the state again,
  // it would have saved "off" for both and this resume would leave the sound silent.
  zeph->HandlePauseGameMusic(false);
  EXPECT_TRUE(sound);
  // Resuming restores what was there before instead of switching everything on, so effects that
  // were already off stay off.
  EXPECT_FALSE(sfx);
  sound = false;
  zeph->HandlePauseGameMusic(false);  // a resume without a pause changes nothing
  EXPECT_FALSE(sound);
  // The event is raised on every call, including the repeated pause and the unmatched resume that
  // change no switch.
  EXPECT_EQ(raised, (std::vector<bool>{true, true, false, false}));
}

TEST(RemoteConfig, EveryGetterAnswersTheDefault) {
  eng::Runtime rt(QuietSettings());
  EXPECT_EQ(RemoteConfigHelper::GetInt("layered_nails", 0), 0);
  EXPECT_EQ(RemoteConfigHelper::GetInt("subscription", 0), 0);
  // Asking for the same key with another default gives that default, so nothing is remembered
  // between calls.
  EXPECT_EQ(RemoteConfigHelper::GetInt("layered_nails", 3), 3);
  EXPECT_TRUE(RemoteConfigHelper::GetBool("anything", true));
  EXPECT_FALSE(RemoteConfigHelper::GetBool("anything", false));
  EXPECT_FLOAT_EQ(RemoteConfigHelper::GetFloat("speed", 1.5f), 1.5f);
  EXPECT_EQ(RemoteConfigHelper::GetString("name", "fallback"), "fallback");
  EXPECT_FALSE(RemoteConfigHelper::IsRemoteReady());
}

TEST(RemoteConfig, ASecondHelperDestroysItself) {
  eng::Runtime rt(QuietSettings());
  auto* first = rt.scene().CreateObject("Remote")->AddComponent<RemoteConfigHelper>();
  auto* second = rt.scene().CreateObject("Remote2")->AddComponent<RemoteConfigHelper>();
  EXPECT_FLOAT_EQ(first->RemoteTimeOut, 5.0f);
  EXPECT_EQ(RemoteConfigHelper::Instance(), first);
  EXPECT_TRUE(second->gameObject()->isDestroying());
  // Runs past the 5 second RemoteTimeOut, which shows that running out of time does not count as
  // remote values being ready.
  rt.RunSeconds(6.0f);
  EXPECT_FALSE(RemoteConfigHelper::IsRemoteReady());
}

}  // namespace
