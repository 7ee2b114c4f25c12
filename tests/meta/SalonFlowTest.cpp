// The salon upgrades screen on the real scene, headless: buying with coins, the free upgrade
// for a video, finished tracks, the looks loaded per level, the new-day button, the cameras and
// the room as it is restored after a restart.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bot/SalonBot.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/Assets.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/SalonScreenNames.h"
#include "meta/SalonState.h"
#include "meta/SalonUi.h"
#include "tests/hub/HubTestSupport.h"

namespace hubtest {
namespace {

const eng::Color kGray = eng::mathf::Rgb(150, 150, 150);
const eng::Color kWhite = eng::mathf::Rgb(255, 255, 255);

class SalonTest : public HubTest {
 protected:
  // Starts on a saved state at `level` with `coins`, then opens the salon.
  void OpenSalon(int level, int coins) {
    progress().SetCurrentLevel(level);
    progress().SetCurrency(coins);
    Start();
    salon = flow->GetComponent<SalonState>();
    salonUi = Find("SalonScreen")->GetComponent<SalonUi>();
    flow->_SwitchState(GameState::Salon);
    rt.RunFrames(2);
  }
  bool SalonCurrent() const { return dynamic_cast<SalonState*>(flow->CurrentState()) != nullptr; }
  eng::Button* ButtonOf(const std::string& name) { return Find(name)->GetComponent<eng::Button>(); }
  eng::Color ParentTint(const std::string& name) {
    return Find(name)->transform().parent()->gameObject()->GetComponent<eng::Image>()->color;
  }
  std::string TextOf(const std::string& path) {
    const auto slash = path.find('/');
    eng::Transform* row = Find("SalonScreen")->transform().FindDeep(path.substr(0, slash));
    eng::Transform* t = row ? row->Find(path.substr(slash + 1)) : nullptr;
    return t ? t->gameObject()->GetComponent<eng::Text>()->text : "<none>";
  }
  std::string ChildText(const std::string& object, const std::string& child) {
    eng::Transform* t = Find(object)->transform().Find(child);
    return t ? t->gameObject()->GetComponent<eng::Text>()->text : "<none>";
  }
  bool ChildShown(const std::string& object, const std::string& child) {
    eng::Transform* t = Find(object)->transform().Find(child);
    return t && t->gameObject()->activeInHierarchy();
  }
  bool ReasonShown(const std::string& track) {
    eng::Transform* row = Find("SalonScreen")->transform().FindDeep(track + "Row");
    eng::Transform* t = row ? row->Find("FreeReason") : nullptr;
    return t && t->gameObject()->activeInHierarchy();
  }
  // Presses a video button and waits for the stand-in video to end.
  void WatchVideo(const std::string& button) {
    Click(button);
    rt.RunSeconds(ServicesSettings::Current().rewardedVideoSeconds + 1.0f);
  }

  SalonState* salon = nullptr;
  SalonUi* salonUi = nullptr;
};

// The bot presses the salon's buttons by their shared names: each name is the very button the
// screen works with.
TEST_F(SalonTest, EveryNamedButtonIsTheScreensOwnButton) {
  OpenSalon(4, 0);
  const std::pair<std::string, eng::GameObject*> cases[] = {
      {salon_screen::BuyButton(salon_screen::kTracks[0]), salonUi->btn_buyInterior->gameObject()},
      {salon_screen::BuyButton(salon_screen::kTracks[1]), salonUi->btn_buyWall->gameObject()},
      {salon_screen::BuyButton(salon_screen::kTracks[2]), salonUi->btn_buyFloor->gameObject()},
      {salon_screen::WatchAdButton(salon_screen::kTracks[0]), salonUi->btn_watchAdInterior->gameObject()},
      {salon_screen::WatchAdButton(salon_screen::kTracks[1]), salonUi->btn_watchAdWall->gameObject()},
      {salon_screen::WatchAdButton(salon_screen::kTracks[2]), salonUi->btn_watchAdFloor->gameObject()},
      {salon_screen::kStartNewDay, salonUi->btn_startNewDay},
  };
  for (const auto& [name, button] : cases) {
    SCOPED_TRACE(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Find(name), button);
    EXPECT_NE(button->GetComponent<eng::Button>(), nullptr);
  }
}

TEST_F(SalonTest, ShortOfCoinsTheVideoGivesOneFreeLevelUntilTheNextLevel) {
  OpenSalon(5, 100);
  EXPECT_FALSE(Shown("btn_buyInterior"));
  EXPECT_FALSE(Shown("bouncingArrowInterior"));
  ASSERT_TRUE(Shown("btn_watchAdInterior"));
  EXPECT_TRUE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_EQ(ParentTint("btn_watchAdInterior"), kWhite);
  EXPECT_FALSE(ReasonShown("Interior"));
  // Walls (90) and floor (70) are affordable: bought with coins, no video offered.
  EXPECT_TRUE(Shown("btn_buyWall"));
  EXPECT_TRUE(Shown("bouncingArrowWall"));
  EXPECT_FALSE(Shown("btn_watchAdWall"));
  EXPECT_EQ(salonUi->_button.size(), 1u);

  WatchVideo("btn_watchAdInterior");
  EXPECT_EQ(progress().InteriorLevel(), 2);
  EXPECT_EQ(progress().Currency(), 100);
  EXPECT_TRUE(Find("Plants")->activeSelf());
  EXPECT_TRUE(Find("Plants")->transform().GetChild(0)->gameObject()->GetComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(TextOf("InteriorRow/Level"), "Level 2");
  EXPECT_EQ(TextOf("InteriorRow/Name"), "Green corner");
  EXPECT_FALSE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_EQ(ParentTint("btn_watchAdInterior"), kGray);
  EXPECT_TRUE(salonUi->isInteriorRewardSeen);
  EXPECT_TRUE(salonUi->_button.empty());
  // The greyed button says why.
  EXPECT_TRUE(ReasonShown("Interior"));
  EXPECT_EQ(TextOf("InteriorRow/FreeReason"), "Used until the next customer");

  // Coins changing (a wall bought) keep the used video grey.
  Click("btn_buyWall");
  EXPECT_EQ(progress().Currency(), 10);
  EXPECT_FALSE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_EQ(ParentTint("btn_watchAdInterior"), kGray);
  EXPECT_TRUE(ReasonShown("Interior"));

  // The next level offers it again.
  Click("BackButton");
  progress().SetCurrentLevel(6);
  flow->_SwitchState(GameState::Salon);
  rt.RunFrames(2);
  EXPECT_TRUE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_EQ(ParentTint("btn_watchAdInterior"), kWhite);
  EXPECT_FALSE(ReasonShown("Interior"));
}

TEST_F(SalonTest, NoVideoReadyShowsNoVideoButtonAndSaysWhy) {
  sdk->videoReady = false;
  OpenSalon(5, 0);
  EXPECT_FALSE(Shown("btn_buyInterior"));
  EXPECT_FALSE(Shown("btn_watchAdInterior"));
  for (const char* track : salon_screen::kTracks) {
    EXPECT_TRUE(ReasonShown(track)) << track;
    EXPECT_EQ(TextOf(std::string(track) + "Row/FreeReason"), "No video ready") << track;
  }
}

// A video that stops being ready while the screen is open greys the offered button and says so;
// one that becomes ready again takes the reason away.
TEST_F(SalonTest, VideoReadinessChangesTheReasonOfAnOfferedButton) {
  OpenSalon(5, 100);
  ASSERT_TRUE(Shown("btn_watchAdInterior"));
  salonUi->ToggleRewardedAdButton(false);
  EXPECT_FALSE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_TRUE(ReasonShown("Interior"));
  EXPECT_EQ(TextOf("InteriorRow/FreeReason"), "No video ready");
  EXPECT_FALSE(ReasonShown("Wall")) << "a track bought with coins needs no reason";
  salonUi->ToggleRewardedAdButton(true);
  EXPECT_TRUE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_FALSE(ReasonShown("Interior"));
}

// The track name is also the last part of the object names, as in btn_buyWall, and the start of
// the log line, so it must match their spelling.
struct PriceCase {
  const char* track;
  int level;
  int price;
};

class SalonPriceTest : public SalonTest, public ::testing::WithParamInterface<PriceCase> {
 protected:
  // An unknown track name sets nothing here, while Level below would answer with the floor's
  // level.
  void SetLevel(int level) {
    const std::string track = GetParam().track;
    if (track == "Interior") progress().SetInteriorLevel(level);
    if (track == "Wall") progress().SetWallLevel(level);
    if (track == "Floor") progress().SetFloorLevel(level);
  }
  int Level() {
    const std::string track = GetParam().track;
    return track == "Interior" ? progress().InteriorLevel()
           : track == "Wall"   ? progress().WallLevel()
                               : progress().FloorLevel();
  }
};

// The exact price buys one level and spends it all; one coin less changes nothing but the log.
TEST_P(SalonPriceTest, TheBuyButtonShowsThePriceAndBuysWithExactlyThatMuch) {
  const PriceCase& c = GetParam();
  const std::string buy = std::string("btn_buy") + c.track;
  SetLevel(c.level);
  // One coin short: the button must be hidden.
  OpenSalon(5, c.price - 1);
  EXPECT_FALSE(Shown(buy));
  // The hidden button cannot be pressed, so the handler is called directly. It has to check the
  // coins itself, log one line and leave level and coins alone.
  if (std::string(c.track) == "Interior") salon->OnInteriorUpgradeClicked();
  if (std::string(c.track) == "Wall") salon->OnWallUpgradeClicked();
  if (std::string(c.track) == "Floor") salon->OnFloorUpgradeClicked();
  EXPECT_EQ(Lines(std::string(c.track) + "---> Not enough money "), 1);
  EXPECT_EQ(Level(), c.level);
  EXPECT_EQ(progress().Currency(), c.price - 1);

  progress().SetCurrency(c.price);
  // The coins change while the salon is open; one frame is enough for the button to appear.
  rt.RunFrames(1);
  ASSERT_TRUE(Shown(buy));
  EXPECT_EQ(ChildText(buy, "btn"), std::to_string(c.price));
  Click(buy);
  EXPECT_EQ(Level(), c.level + 1);
  // Paying the exact price leaves 0, so having just enough counts as enough.
  EXPECT_EQ(progress().Currency(), 0);
}

// The rows take low and high levels of each track; the interior costs 1400 at both level 4 and
// level 5. Track and level form the test name, so that pair must not occur twice.
INSTANTIATE_TEST_SUITE_P(Table, SalonPriceTest,
                         ::testing::Values(PriceCase{"Interior", 1, 110}, PriceCase{"Interior", 4, 1400},
                                           PriceCase{"Interior", 5, 1400}, PriceCase{"Wall", 1, 90},
                                           PriceCase{"Wall", 4, 1060}, PriceCase{"Floor", 2, 350},
                                           PriceCase{"Floor", 4, 850}),
                         [](const auto& info) {
                           return std::string(info.param.track) + "Level" + std::to_string(info.param.level);
                         });

// A double click on a buy button (two taps 0.15 s apart) buys one level; a press after the
// double click has passed buys the next one, at its own price, checked again.
TEST_F(SalonTest, ADoubleClickOnABuyButtonBuysOneLevel) {
  OpenSalon(5, 1040);
  const auto at = bot::ButtonTouchPoint(rt, "btn_buyFloor");
  ASSERT_TRUE(at.has_value());
  auto& input = rt.input().synthetic();
  input.Tap(*at);
  input.Wait(9);
  input.Tap(*at);
  rt.RunFrames(16);
  EXPECT_EQ(progress().FloorLevel(), 2);
  EXPECT_EQ(progress().Currency(), 1040 - 70);
  rt.RunSeconds(0.6f);
  input.Tap(*at);
  rt.RunFrames(4);
  EXPECT_EQ(progress().FloorLevel(), 3);
  EXPECT_EQ(progress().Currency(), 1040 - 70 - 350);
  // Short of the next price the button goes and a tap where it was buys nothing.
  progress().SetCurrency(100);
  rt.RunFrames(2);
  EXPECT_FALSE(Shown("btn_buyFloor"));
  rt.RunSeconds(0.6f);
  input.Tap(*at);
  rt.RunFrames(4);
  EXPECT_EQ(progress().FloorLevel(), 3);
  EXPECT_EQ(progress().Currency(), 100);
}

TEST_F(SalonTest, TheLastInteriorLevelFinishesTheTrack) {
  progress().SetInteriorLevel(5);
  OpenSalon(5, 5000);
  EXPECT_EQ(ChildText("btn_buyInterior", "btn"), "1400");
  Click("btn_buyInterior");
  EXPECT_EQ(progress().InteriorLevel(), 6);
  EXPECT_EQ(progress().Currency(), 3600);
  for (const char* piece : {"Plants", "PolishShelves", "Lamps", "VanityMirror", "Lounge"}) {
    EXPECT_TRUE(Find(piece)->activeSelf()) << piece;
  }
  EXPECT_TRUE(Find("Lounge")->transform().GetChild(0)->gameObject()->GetComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(TextOf("InteriorRow/Level"), "Level 6");
  EXPECT_EQ(TextOf("InteriorRow/Name"), "Vanity mirror");  // the finished track keeps its last name
  EXPECT_EQ(ParentTint("btn_buyInterior"), kGray);
  EXPECT_FALSE(ButtonOf("btn_buyInterior")->interactable);
  EXPECT_FALSE(ChildShown("btn_buyInterior", "btn"));
  EXPECT_TRUE(ChildShown("btn_buyInterior", "Max"));
  EXPECT_FALSE(ButtonOf("btn_watchAdInterior")->interactable);
  EXPECT_FALSE(Shown("bouncingArrowInterior"));
  // Nothing more to buy, whatever asks.
  salon->OnInteriorUpgradeClicked();
  salon->UpdateInterior();
  EXPECT_EQ(progress().InteriorLevel(), 6);
  EXPECT_EQ(progress().Currency(), 3600);
}

// Opened finished after a restart, each track names the last level that was bought.
TEST_F(SalonTest, FinishedTracksAfterARestartShowTheirLastNames) {
  progress().SetInteriorLevel(6);
  progress().SetWallLevel(5);
  progress().SetFloorLevel(5);
  OpenSalon(5, 5000);
  EXPECT_EQ(TextOf("InteriorRow/Name"), "Vanity mirror");
  EXPECT_EQ(TextOf("WallRow/Name"), "Lilac diamonds");
  EXPECT_EQ(TextOf("FloorRow/Name"), "Mint hexagons");
  for (const char* buy : {"btn_buyInterior", "btn_buyWall", "btn_buyFloor"}) {
    EXPECT_FALSE(ButtonOf(buy)->interactable) << buy;
    EXPECT_TRUE(ChildShown(buy, "Max")) << buy;
  }
}

TEST_F(SalonTest, WallLevelTwoWearsTheLookNamedAfterTheThirdWallValue) {
  progress().SetWallLevel(1);
  OpenSalon(5, 90);
  EXPECT_EQ(TextOf("WallRow/Name"), "Peach plaster");
  Click("btn_buyWall");
  ASSERT_EQ(progress().WallLevel(), 2);
  EXPECT_EQ(TextOf("WallRow/Name"), "Candy stripes");
  auto wallC = rt.assets().Load<eng::Material>("Prefab/SalonUpgrade/WallUpgrades/WallC");
  ASSERT_NE(wallC, nullptr);
  for (eng::GameObject* wall : salon->walls) {
    EXPECT_EQ(wall->GetComponent<eng::MeshRenderer>()->sharedMaterial(), wallC) << wall->name();
  }
  EXPECT_EQ(SalonState::WallMaterialPath(5), "Prefab/SalonUpgrade/WallUpgrades/WallF");
  EXPECT_EQ(SalonState::FloorMaterialPath(6), "Prefab/SalonUpgrade/FloorUpgrades/6");
}

TEST_F(SalonTest, EveryUpgradedLookIsThereAndDiffersFromTheOthers) {
  progress().SetCurrentLevel(5);
  Start();
  for (const char* folder : {"Prefab/SalonUpgrade/WallUpgrades/", "Prefab/SalonUpgrade/FloorUpgrades/"}) {
    // Starts empty for each folder, so a wall look is compared only with other walls and a floor
    // look with other floors.
    std::vector<std::shared_ptr<eng::Material>> looks;
    const std::string prefix = std::string(folder).find("Wall") != std::string::npos ? "Wall" : "Floor";
    // C to F are the looks of levels 2 to 5; level 1 has none in this list.
    for (const char* letter : {"C", "D", "E", "F"}) {
      auto m = rt.assets().Load<eng::Material>(folder + prefix + letter);
      ASSERT_NE(m, nullptr) << folder << prefix << letter;
      for (const auto& other : looks) EXPECT_NE(m->name, other->name);
      looks.push_back(m);
    }
  }
}

TEST_F(SalonTest, ANewDayShowsStartNewDayOnceThenBack) {
  progress().SetCurrentLevel(6);  // the last level of day 2
  Start();
  progress().SetCurrentLevel(7);  // finished: day 3
  flow->_SwitchState(GameState::Salon);
  rt.RunFrames(2);
  EXPECT_TRUE(Shown("btn_startNewDay"));
  EXPECT_FALSE(Shown("BackButton"));
  EXPECT_EQ(ChildText("btn_startNewDay", "Day"), "Day 3");
  Click("btn_startNewDay");
  EXPECT_TRUE(HubCurrent());
  flow->_SwitchState(GameState::Salon);
  rt.RunFrames(2);
  EXPECT_FALSE(Shown("btn_startNewDay"));
  EXPECT_TRUE(Shown("BackButton"));
}

TEST_F(SalonTest, TheSalonCameraAndLightComeWithTheScreenAndTheBackKeyLeaves) {
  OpenSalon(5, 0);
  auto* brain = salon->mainCamera->GetComponent<eng::CameraBrain>();
  // Entering the salon sets the blend time on the main camera's brain, so the move to the salon
  // camera uses the salon's own duration.
  EXPECT_FLOAT_EQ(brain->defaultBlendTime, SalonState::ENTER_BLEND);
  EXPECT_TRUE(salon->salonCamera->activeSelf());
  EXPECT_FALSE(salon->hubCamera->activeSelf());
  // The hub scene stays active behind the salon; only the cameras change places.
  EXPECT_TRUE(salon->mainHubScene->activeInHierarchy());
  EXPECT_TRUE(Shown("SalonScreen"));
  const eng::RenderSettings& light = eng::RenderSettings::Of(rt);
  EXPECT_EQ(light.ambientMode, eng::AmbientMode::Trilight);
  EXPECT_EQ(light.ambientSkyColor, eng::mathf::Rgb(255, 246, 213));
  EXPECT_EQ(light.ambientEquatorColor, eng::mathf::Rgb(142, 164, 180));
  EXPECT_EQ(light.ambientGroundColor, eng::mathf::Rgb(202, 191, 169));

  // The key has to do what the back button does: return to the hub, hide the screen and swap the
  // two cameras back.
  rt.input().synthetic().KeyTap(eng::Key::Escape);
  rt.RunFrames(3);
  EXPECT_TRUE(HubCurrent());
  EXPECT_FALSE(Shown("SalonScreen"));
  EXPECT_FALSE(salon->salonCamera->activeSelf());
  EXPECT_TRUE(salon->hubCamera->activeSelf());
}

// Levels bought in one run are the room of the next.
TEST(SalonRestartTest, TheRoomIsRestoredFromTheSavedLevels) {
  // The process id keeps parallel runs apart, and the folder is cleared first so that leftovers
  // cannot count as saved levels.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("salon_restart_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  eng::RuntimeSettings settings;
  settings.dataDir = dir;
  settings.logToStderr = false;
  {
    // The first runtime only stores levels and never builds the salon. It is destroyed at the end
    // of its block, before the second one opens the same folder.
    eng::Runtime rt(settings);
    Progress::Instance().SetCurrentLevel(5);
    Progress::Instance().SetInteriorLevel(4);
    Progress::Instance().SetWallLevel(3);
    Progress::Instance().SetFloorLevel(5);
    rt.RunFrames(1);
  }
  {
    eng::Runtime rt(settings);
    PublisherSdk::Install(std::make_shared<WatchedSdk>());
    InstallGameContent(rt);
    StartGame(rt);
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
    SalonState* salon = rt.scenes().Find("GameFlow")->GetComponent<SalonState>();
    ASSERT_EQ(salon->interior.size(), 5u);
    // Level n shows the first n - 1 pieces: at level 4 these are indices 0, 1 and 2.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(salon->interior[i]->activeSelf(), i < 3) << i;
    // Wall level 3 wears the letter one ahead of its name, D.
    auto wallD = rt.assets().Load<eng::Material>("Prefab/SalonUpgrade/WallUpgrades/WallD");
    for (eng::GameObject* wall : salon->walls) EXPECT_EQ(wall->GetComponent<eng::MeshRenderer>()->sharedMaterial(), wallD);
    // An upgraded floor is a second object: the first is switched off and the other one wears the
    // look, F for level 5.
    EXPECT_FALSE(salon->floor1->activeSelf());
    EXPECT_TRUE(salon->floor2->activeSelf());
    EXPECT_EQ(salon->floor2->GetComponent<eng::MeshRenderer>()->sharedMaterial(),
              rt.assets().Load<eng::Material>("Prefab/SalonUpgrade/FloorUpgrades/FloorF"));
    // The SDK is taken out while this block's runtime still exists.
    PublisherSdk::Install(nullptr);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// The bot spends the coins through touches on the screen, takes one video, then starts the day.
TEST_F(SalonTest, TheBotBuysWhatItCanAffordWatchesAVideoAndStartsTheNewDay) {
  // The game starts on the last level of day 2 and then moves to level 7, so the new-day button is
  // waiting when the bot arrives.
  progress().SetCurrentLevel(6);
  progress().SetCurrency(1000);
  Start();
  progress().SetCurrentLevel(7);
  flow->_SwitchState(GameState::Salon);
  rt.RunFrames(2);
  bot::SalonBot salonBot;
  salonBot.Begin(rt);
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // The bot moves only when its earlier touches have played out, and the 20 frames after
        // each call give the screen time to react. Reaching the hub ends the wait, as the new-day
        // button leads there.
        if (rt.input().synthetic().Idle()) salonBot.Play(rt);
        rt.RunFrames(20);
        return HubCurrent();
      },
      60.0f));
  // 110 + 350 interior, 90 + 370 wall, 70 floor; then the free interior level.
  EXPECT_EQ(progress().Currency(), 10);
  // Two levels bought and one from the video: 1 + 2 + 1 = 4. The coins add up to 990 of 1000.
  EXPECT_EQ(progress().InteriorLevel(), 4);
  EXPECT_EQ(progress().WallLevel(), 3);
  EXPECT_EQ(progress().FloorLevel(), 2);
  // The summary also fixes the order: coins are spent track by track before the video is taken,
  // and the day starts last.
  EXPECT_EQ(salonBot.summary(), "bought Interior, Interior, Wall, Wall, Floor; video Interior; new day");
}

}  // namespace
}  // namespace hubtest
