// Small pieces of the screens: the coin counter, localised labels, the ad-panel switch and the
// sound that plays when an object is shown.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "framework/HeaderUi.h"
#include "framework/LocalizationManager.h"
#include "framework/LocalizedText.h"
#include "framework/PopupSetting.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/LocalPublisherSdk.h"
#include "tests/TestNames.h"

namespace {

eng::RuntimeSettings On(const std::string& channel, const std::string& lang = "en") {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  s.channel = channel;
  s.language = lang;
  return s;
}

struct HeaderCase {
  const char* channel;
  int coins;
  const char* shown;
};

class HeaderUiTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderUiTest, ShowsTheCoinsAndTestChannelsPlayWithAFullPurse) {
  eng::Runtime rt(On(GetParam().channel));
  PublisherSdk::Install(nullptr);
  rt.scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  Progress::Instance().SetCurrency(GetParam().coins);
  auto* go = rt.scene().CreateObject("Header");
  auto* label = go->CreateChild("CoinText")->AddComponent<eng::Text>();
  go->SetActive(false);
  go->AddComponent<HeaderUi>()->mCurrencyText = label;
  go->SetActive(true);
  EXPECT_EQ(label->text, GetParam().shown);
  Progress::Instance().SetCurrency(Progress::Instance().Currency() + 5);
  EXPECT_EQ(label->text, std::to_string(Progress::Instance().Currency()));
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderUiTest,
                         ::testing::Values(HeaderCase{"desktop", 10, "10"}, HeaderCase{"sucai", 10, "99999"},
                                           HeaderCase{"common", 49999, "99999"}, HeaderCase{"common", 50000, "50000"}),
                         [](const auto& info) {
                           return TestCaseName(std::string(info.param.channel) + "_" + std::to_string(info.param.coins));
                         });

TEST(LocalizedText, PutsTheTextOfItsKeyIntoTheLabelAtStart) {
  eng::Runtime rt(On("desktop", "ja"));
  rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  auto* go = rt.scene().CreateObject("Label");
  auto* label = go->AddComponent<eng::Text>();
  go->AddComponent<LocalizedText>("play");
  rt.Frame(1.0f / 60);
  EXPECT_EQ(label->text, "プレイ");
}

TEST(LocalizedText, APanelShownLaterNeverDrawsTheBareKey) {
  eng::Runtime rt(On("desktop", "ja"));
  rt.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
  auto* panel = rt.scene().CreateObject("Panel");
  panel->SetActive(false);
  auto* go = panel->CreateChild("Label");
  auto* label = go->AddComponent<eng::Text>();
  label->text = "play";
  go->AddComponent<LocalizedText>("play");
  rt.Frame(1.0f / 60);
  panel->SetActive(true);  // e.g. from a button's click, after this frame's starts have run
  EXPECT_EQ(label->text, "プレイ");
}

TEST(PopupSetting, OpeningAPanelSwapsTheAdPlacementsAndClosingTheLastOneRestoresThem) {
  eng::Runtime rt(On("desktop"));
  auto sdk = std::make_shared<LocalPublisherSdk>();
  PublisherSdk::Install(sdk);
  rt.scene().CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  auto* main = rt.scene().CreateObject("MainScreen");
  auto* settings = rt.scene().CreateObject("SettingsPanel");
  settings->SetActive(false);
  auto* tipJar = rt.scene().CreateObject("TipJarPanel");
  tipJar->SetActive(false);
  auto* panel = tipJar->AddComponent<PopupSetting>();
  panel->main = main;
  panel->setting = settings;

  tipJar->SetActive(true);
  EXPECT_TRUE(sdk->IsOpen("load_msg"));
  EXPECT_FALSE(sdk->IsOpen("mini_video"));
  settings->SetActive(true);  // another full-screen panel is still up: the message ad stays
  tipJar->SetActive(false);
  EXPECT_TRUE(sdk->IsOpen("load_msg"));
  settings->SetActive(false);
  tipJar->SetActive(true);
  tipJar->SetActive(false);
  EXPECT_FALSE(sdk->IsOpen("load_msg"));
  PublisherSdk::Install(nullptr);
}

TEST(PlayAudio, ShowingItsObjectStopsTheFirstPlayerAndPlaysItsClipOnTheThird) {
  eng::Runtime rt(On("desktop"));
  eng::AudioSystem::Install(rt, std::make_unique<eng::HeadlessAudioDevice>());
  auto& scene = rt.scene();
  scene.BeginBuild();
  auto* root = scene.CreateObject("AudioController");
  auto* controller = root->AddComponent<AudioController>();
  for (auto* slot : {&controller->audioSource1, &controller->audioSource2, &controller->audioSource3}) {
    *slot = root->CreateChild("player")->AddComponent<eng::AudioSource>();
    (*slot)->playOnAwake = false;
  }
  scene.EndBuild();
  auto clip = eng::AudioClip::FromFloat("chime", std::vector<float>(44100, 0.1f));
  controller->PlayAudio(clip);
  auto* popup = scene.CreateObject("Popup");
  popup->SetActive(false);
  popup->AddComponent<PlayAudio>()->audioClip = clip;
  popup->SetActive(true);
  EXPECT_FALSE(controller->audioSource1->isPlaying());
  EXPECT_TRUE(controller->audioSource3->isPlaying());
  EXPECT_TRUE(rt.memoryLog().Contains("------- play audio"));
}

}  // namespace
