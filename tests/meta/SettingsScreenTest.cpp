// The settings screen on the real scene, headless: the three toggles (saved, restored after a
// restart), the contact button, panel and line by channel, and the privacy links.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "engine/render/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AudioController.h"
#include "hub/HubState.h"
#include "meta/SettingsState.h"
#include "meta/SettingsUi.h"
#include "services/PrivacySettingsManager.h"
#include "services/ServicesSettings.h"
#include "services/ZephManager.h"
#include "tests/meta/MetaTestSupport.h"

namespace metatest {
namespace {

// Drives the settings screen on a headless Game and compares the live Progress flags, the marks
// shown in the scene and the record in the preferences store. The screen tests each make a scratch
// folder and a Game on it, set the services' values before Start where they need them, then open
// the state and click by object name. A second Game on the same folder plays the restart. The
// tests at the end leave the screen out and work PrivacySettingsManager on a bare runtime, to see
// when its buttons get and lose their handlers.
struct ToggleCase {
  const char* button;
  const char* mark;
  bool (Progress::*flag)() const;
  const char* recordField;  // the member of the saved record
};

// The restart test reads its results by position, so the order must stay: 0 haptics, 1 sound, 2
// effects.
const ToggleCase kToggles[] = {
    {"HapticsToggle", "img_hapticsActive", &Progress::HapticsStatus, "isHapticsOn"},
    {"SoundToggle", "img_soundActive", &Progress::SoundStatus, "isSoundOn"},
    {"SFXToggle", "img_sfxActive", &Progress::SFXStatus, "isSFXOn"},
};

// The flag as the stored record holds it ("true"/"false"), read from the preferences store.
std::string Stored(Game& g, const ToggleCase& t) {
  // With exceptions off, unreadable text gives a discarded value, which is no object and so ends
  // as "<missing>" instead of throwing.
  const auto record = nlohmann::json::parse(g.rt.prefs().GetString(Progress::PROGRESS_KEY), nullptr, false);
  if (!record.is_object() || !record.contains(t.recordField)) return "<missing>";
  // dump() writes a JSON boolean as bare true or false; a flag saved as a string would come back
  // with its quotes and fail the comparison.
  return record[t.recordField].dump();
}

TEST(SettingsScreen, EachToggleSwitchesItsMarkAndIsSavedEveryTime) {
  ScratchDir dir;
  Game g(dir.path());
  g.Start();
  g.Open<SettingsState>(GameState::Settings);
  for (const ToggleCase& t : kToggles) {
    SCOPED_TRACE(t.button);
    // The starting value is read, not assumed, so the test holds whichever way a flag is set for a
    // fresh player.
    const bool start = (Progress::Instance().*t.flag)();
    EXPECT_EQ(g.Shown(t.mark), start);
    g.Click(t.button);
    EXPECT_EQ((Progress::Instance().*t.flag)(), !start);
    EXPECT_EQ(g.Shown(t.mark), !start);
    EXPECT_EQ(Stored(g, t), start ? "false" : "true");
    g.Click(t.button);
    EXPECT_EQ((Progress::Instance().*t.flag)(), start);
    EXPECT_EQ(g.Shown(t.mark), start);
    // The second click proves the save happens again: from a start of true the record must go
    // "false", then "true".
    EXPECT_EQ(Stored(g, t), start ? "true" : "false");
  }
}

TEST(SettingsScreen, TogglesAreRestoredAfterARestart) {
  ScratchDir dir;
  std::vector<bool> before, after;
  {
    // The inner scope destroys the first Game before another one opens the same folder.
    Game g(dir.path());
    g.Start();
    g.Open<SettingsState>(GameState::Settings);
    for (const ToggleCase& t : kToggles) before.push_back((Progress::Instance().*t.flag)());
    // Haptics and effects switched, music left as it was.
    g.Click("HapticsToggle");
    g.Click("SFXToggle");
    for (const ToggleCase& t : kToggles) after.push_back((Progress::Instance().*t.flag)());
    g.rt.RunFrames(1);
  }
  // From true, true, true the two clicks must give false, true, false; the untouched middle flag
  // shows that a click changes only its own.
  EXPECT_EQ(after, (std::vector<bool>{!before[0], before[1], !before[2]}));
  Game again(dir.path());
  again.Start();
  again.Open<SettingsState>(GameState::Settings);
  for (std::size_t i = 0; i < std::size(kToggles); ++i) {
    SCOPED_TRACE(kToggles[i].button);
    EXPECT_EQ((Progress::Instance().*kToggles[i].flag)(), after[i]);
    EXPECT_EQ(again.Shown(kToggles[i].mark), after[i]);
  }
}

// The switch on the row a player reads as "Music" silences the background loop and nothing
// else; the one on "Sound effects" silences the one-shot sounds and leaves the music playing.
TEST(SettingsScreen, EachSoundSwitchSilencesWhatItsCaptionNames) {
  struct Case {
    const char* caption;
    bool musicPlays, effectsPlay;
  };
  for (const Case& c : {Case{"Music", false, true}, Case{"Sound effects", true, false}}) {
    SCOPED_TRACE(c.caption);
    ScratchDir dir;
    Game g(dir.path());
    g.Start();
    g.Open<SettingsState>(GameState::Settings);
    AudioController* audio = AudioController::instance();
    ASSERT_NE(audio, nullptr);
    // The music is built on a worker and starts a moment after the game: wait for it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!audio->backgrndAudioSource->isPlaying() && std::chrono::steady_clock::now() < giveUp) {
      g.rt.Frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(audio->backgrndAudioSource->isPlaying());
    eng::Button* sw = nullptr;
    for (eng::Text* t : g.Find("SettingsScreen")->GetComponentsInChildren<eng::Text>()) {
      if (t->gameObject()->name() != "Caption" || t->text != c.caption) continue;
      sw = t->transform().parent()->gameObject()->GetComponentInChildren<eng::Button>();
    }
    ASSERT_NE(sw, nullptr) << "no switch on the row captioned " << c.caption;
    sw->Press();
    g.rt.RunFrames(2);
    EXPECT_EQ(audio->backgrndAudioSource->isPlaying(), c.musicPlays);
    audio->audioSource1->Stop();
    audio->PlayAudio(g.rt.assets().Load<eng::AudioClip>("Sounds/Tap"));
    EXPECT_EQ(audio->audioSource1->isPlaying(), c.effectsPlay);
  }
}

TEST(SettingsScreen, TheContactButtonOrLineShowsByChannel) {
  // What the channel should show: the button, the plain line or neither.
  struct Case {
    const char* channel;
    bool button;
    bool line;
  };
  for (const Case& c : {Case{"desktop", false, false}, Case{"vivo", true, false}, Case{"vivosd", true, false},
                        Case{"oppo", false, true}, Case{"huawei", false, false}}) {
    SCOPED_TRACE(c.channel);
    ScratchDir dir;
    Game g(dir.path(), c.channel);
    // Set before Start, so the address is there by the time the screen opens.
    ServicesSettings::Current().config["Email"] = "help@salon.example";
    g.Start();
    g.Open<SettingsState>(GameState::Settings);
    EXPECT_EQ(g.Shown("FeedbackButton"), c.button);
    EXPECT_EQ(g.Shown("ContactLine"), c.line);
    if (c.line) EXPECT_EQ(g.TextOf("ContactLine"), "help@salon.example");
    EXPECT_FALSE(g.Shown("FeedbackPanel"));
    if (c.button) {
      g.Click("FeedbackButton");
      // ASSERT leaves the whole test, since the text checks below mean nothing without the panel;
      // the remaining channels are then not run.
      ASSERT_TRUE(g.Shown("FeedbackPanel"));
      EXPECT_EQ(g.TextOf("FeedbackPanel/Card/Text"), SettingsUi::ContactText("help@salon.example"));
      // The line above compares the panel with ContactText itself, so this one pins the layout on
      // its own: a line break and a space before the address.
      EXPECT_NE(g.TextOf("FeedbackPanel/Card/Text").find("\n help@salon.example"), std::string::npos);
      g.Click("FeedbackClose");
      EXPECT_FALSE(g.Shown("FeedbackPanel"));
    }
  }
}

TEST(SettingsScreen, ThePrivacyLinksOpenTheirPagesInTheBrowserOncePerPress) {
  ScratchDir dir;
  Game g(dir.path());
  ServicesSettings::Current().privacyPolicyUrl = "https://salon.example/privacy";
  ServicesSettings::Current().userAgreementUrl = "https://salon.example/terms";
  std::vector<std::string> opened;
  // Takes the place of the browser, so each address asked for lands in the list in order.
  g.rt.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
  g.Start();
  g.Open<SettingsState>(GameState::Settings);
  g.rt.RunFrames(2);
  EXPECT_FALSE(g.Shown("PrivacySettingsButton"));  // the plug-in layer asks for no dialog
  g.Click("PrivacyPolicyButton");
  g.Click("TermsOfUseButton");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://salon.example/privacy", "https://salon.example/terms"}));
  // Leaving and coming back sets the buttons up afresh, not twice.
  g.Click("SettingsScreen/BackButton");
  g.Open<SettingsState>(GameState::Settings);
  g.rt.RunFrames(2);
  // Drops the two addresses of the first visit; a handler left over from it would then show as two
  // entries for one press.
  opened.clear();
  g.Click("PrivacyPolicyButton");
  EXPECT_EQ(opened.size(), 1u);
}

TEST(SettingsScreen, TheMessageAdShowsWhileOpenAndBackCutsTheCameraToTheSalonFront) {
  ScratchDir dir;
  Game g(dir.path());
  g.Start();
  // The cast isn't checked at run time, so the current SDK has to be the local one here.
  auto& sdk = static_cast<LocalPublisherSdk&>(PublisherSdk::Current());
  EXPECT_FALSE(sdk.IsOpen(SettingsUi::MSG_PLACEMENT));
  g.Open<SettingsState>(GameState::Settings);
  EXPECT_TRUE(sdk.IsOpen(SettingsUi::MSG_PLACEMENT));
  auto* brain = g.flow->GetComponent<HubState>()->mainCamera->GetComponent<eng::CameraBrain>();
  // A blend time other than zero is put in first, so the zero found later can only come from
  // pressing Back.
  brain->defaultBlendTime = 1.5f;
  g.Click("SettingsScreen/BackButton");
  EXPECT_EQ(brain->defaultBlendTime, 0.0f);
  EXPECT_FALSE(g.Shown("SettingsScreen"));
  EXPECT_FALSE(sdk.IsOpen(SettingsUi::MSG_PLACEMENT));
  // The cast gives null when the current state is of another type, which is how leaving the
  // settings shows.
  EXPECT_EQ(dynamic_cast<SettingsState*>(g.flow->CurrentState()), nullptr);
}

// The privacy buttons' manager on a panel of its own.
class PrivacyPanel : public ::testing::Test {
 protected:
  PrivacyPanel() : rt(Game::Settings({}, "desktop")) {
    rt.openUrl = [this](const std::string& url) { opened.push_back(url); };
    panel = rt.scene().CreateObject("Panel");
    manager = panel->AddComponent<PrivacySettingsManager>();
    manager->privacyPolicyURL = "https://salon.example/privacy";
    manager->termsOfUseURL = "https://salon.example/terms";
    // Each pair carries the address of a manager field, so one loop can create the child button
    // and store it in the right place.
    for (auto [field, name] : {std::pair{&manager->btnPrivacyPolicy, "Policy"}, std::pair{&manager->btnTermsOfUse, "Terms"},
                               std::pair{&manager->btnPrivacySettings, "Dialog"}}) {
      *field = panel->CreateChild(name)->AddComponent<eng::Button>();
    }
    rt.RunFrames(1);
  }
  eng::Runtime rt;
  eng::GameObject* panel = nullptr;
  PrivacySettingsManager* manager = nullptr;
  std::vector<std::string> opened;
};

TEST_F(PrivacyPanel, NothingIsSetUntilThePlugInLayerIsReady) {
  // Switched on by hand, so finding it off later proves that the manager did it.
  manager->btnPrivacySettings->gameObject()->SetActive(true);
  manager->Show();
  rt.RunFrames(5);
  // Show has been called, but there is no ZephManager yet, so the press must reach no handler.
  manager->btnPrivacyPolicy->Press();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(manager->btnPrivacySettings->gameObject()->activeSelf());
  // Show isn't called again: the earlier call is still waiting and completes once this component
  // is there.
  rt.scene().CreateObject("Zeph")->AddComponent<ZephManager>();
  rt.RunFrames(3);
  EXPECT_FALSE(manager->btnPrivacySettings->gameObject()->activeSelf());
  manager->btnPrivacyPolicy->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"https://salon.example/privacy"});
}

// Handlers add up: each Show adds one more, so two calls make one press open the page twice, and a
// single Hide takes both away. Callers should pair Show with Hide.
TEST_F(PrivacyPanel, ShowTwiceWithoutHideOpensThePageTwiceAndHideClearsIt) {
  rt.scene().CreateObject("Zeph")->AddComponent<ZephManager>();
  rt.RunFrames(1);
  manager->Show();
  manager->Show();
  rt.RunFrames(2);
  manager->btnTermsOfUse->Press();
  EXPECT_EQ(opened.size(), 2u);
  manager->Hide();
  opened.clear();
  manager->btnTermsOfUse->Press();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace metatest
