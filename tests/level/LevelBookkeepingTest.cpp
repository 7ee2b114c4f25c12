// What finishing a level changes: the level counter, the special customers scheduled next, marble
// painting, the wrap after the last level, and where the game goes afterwards.
#include "tests/level/LevelFixture.h"

#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "framework/CameraManager.h"
#include "progress/ProgressUtils.h"
#include "services/AbTest.h"

namespace {

// A regular level and whether finishing it must schedule a VIP as the next customer.
struct VipCase {
  int levelPlayed;
  bool vipNext;
};

class VipSchedulingTest : public LevelTest, public ::testing::WithParamInterface<VipCase> {};

// The last digit of the finished level decides: 2, 6, 12 and 16 bring a VIP, 3, 5, 10 and 13 do
// not. The VIP counter rises from 0 to 1 when the customer is scheduled, before that level is
// played.
TEST_P(VipSchedulingTest, AVipComesAfterTheSecondAndSixthLevelOfEveryTen) {
  StartAt({GetParam().levelPlayed, 0});
  PlayWholeLevel();
  Progress& p = Progress::Instance();
  EXPECT_EQ(p.CurrentLevel(), GetParam().levelPlayed + 1);
  EXPECT_EQ(p.IS_VIP_LEVEL(), GetParam().vipNext);
  EXPECT_EQ(p.CurrentVipLevel(), GetParam().vipNext ? 1 : 0);
  EXPECT_FALSE(p.IS_LayeredNails_LEVEL());
}

INSTANTIATE_TEST_SUITE_P(Levels, VipSchedulingTest,
                         ::testing::Values(VipCase{2, true}, VipCase{6, true}, VipCase{12, true}, VipCase{16, true},
                                           VipCase{3, false}, VipCase{5, false}, VipCase{10, false}, VipCase{13, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelPlayed); });

// Level 12 is played first because it schedules the VIP. The second run is the VIP level itself,
// which must leave the level counter at 13 and clear the VIP flags. The VIP counter stays at 1, as
// it was already raised by the scheduling.
TEST_F(LevelTest, TheVipLevelKeepsTheCounterAndSchedulesNoOtherVip) {
  StartAt({12, 0});
  PlayWholeLevel();
  Progress& p = Progress::Instance();
  ASSERT_TRUE(p.IS_VIP_LEVEL());
  ASSERT_EQ(p.CurrentLevel(), 13);
  PlayWholeLevel();
  EXPECT_EQ(phases->totalPhaseCount(), 3);
  EXPECT_EQ(p.CurrentLevel(), 13);
  EXPECT_FALSE(p.IS_VIP_LEVEL());
  EXPECT_FALSE(p.IS_VIP_PROGRESS());
  EXPECT_FALSE(p.IS_VIP_SPAWNED());
  EXPECT_EQ(p.CurrentVipLevel(), 1);
  EXPECT_FALSE(play->wasVipLevel);
}

TEST_F(LevelTest, TheVipIsInProgressBetweenItsLastPhaseAndTheEndOfItsRewards) {
  // The VIP flag is set directly here, so level 12 need not be played first.
  StartAt({13, 0, true});
  bool progressAtRewards = false;
  phases->OnAllPhasesComplete.Add([&] { progressAtRewards = true; });
  PlayWholeLevel();
  ASSERT_TRUE(progressAtRewards);
  EXPECT_FALSE(Progress::Instance().IS_VIP_PROGRESS());
}

// A regular level and whether finishing it must bring a layered-nail customer, given that the flag
// is on.
struct LayeredCase {
  int levelPlayed;
  bool layeredNext;
};

class LayeredSchedulingTest : public LevelTest, public ::testing::WithParamInterface<LayeredCase> {};

TEST_P(LayeredSchedulingTest, LayeredNailCustomersComeWhenTheFlagIsOn) {
  StartAt({GetParam().levelPlayed, 0});
  // The flag has to be on before the level ends, because that is when the next customer is
  // scheduled.
  AbTest::inst()->layerNail = true;
  PlayWholeLevel();
  Progress& p = Progress::Instance();
  EXPECT_EQ(p.IS_LayeredNails_LEVEL(), GetParam().layeredNext);
  EXPECT_EQ(p.CurrentLayeredNailLevel(), GetParam().layeredNext ? 1 : 0);
  // A layered-nail customer is a kind of VIP, so both flags are set together. The VIP flag is not
  // checked for the other rows, since level 12 schedules an ordinary VIP.
  if (GetParam().layeredNext) {
    EXPECT_TRUE(p.IS_VIP_LEVEL());
  }
}

// The pattern does not repeat every ten levels: 19 brings a customer and 9 does not.
INSTANTIATE_TEST_SUITE_P(Levels, LayeredSchedulingTest,
                         ::testing::Values(LayeredCase{4, true}, LayeredCase{8, true}, LayeredCase{11, true},
                                           LayeredCase{15, true}, LayeredCase{19, true}, LayeredCase{3, false},
                                           LayeredCase{9, false}, LayeredCase{12, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelPlayed); });

TEST_F(LevelTest, LayeredNailsStayAwayWhileTheFlagIsOff) {
  // Level 4 brings a layered-nail customer when the flag is on, so the flag alone makes the
  // difference here.
  StartAt({4, 0});
  AbTest::inst()->layerNail = false;
  PlayWholeLevel();
  EXPECT_FALSE(Progress::Instance().IS_LayeredNails_LEVEL());
}

TEST_F(LevelTest, TheLayeredNailLevelClearsItselfAndSchedulesNoOther) {
  StartAt({5, 0, true, true});
  // The flag stays on to show that the special level itself schedules nothing further.
  AbTest::inst()->layerNail = true;
  PlayWholeLevel();
  Progress& p = Progress::Instance();
  EXPECT_EQ(p.CurrentLevel(), 5);
  EXPECT_FALSE(p.IS_LayeredNails_LEVEL());
  EXPECT_FALSE(p.IS_VIP_LEVEL());
  EXPECT_FALSE(p.IS_VIP_PROGRESS());
  EXPECT_FALSE(play->wasLayeredNail);
}

TEST_F(LevelTest, AfterLevel105TheLevelsStartAgainOneCycleUp) {
  StartAt({105, 0});
  // The value must differ from 0 for the reset to be visible. Kept at 104, it would lie far ahead
  // of the new level 1.
  Progress::Instance().SetLastLevelOfCharacterSpawn(104);
  PlayWholeLevel();
  Progress& p = Progress::Instance();
  EXPECT_EQ(p.CurrentLevel(), 1);
  EXPECT_EQ(p.LevelMultiplier(), 1);
  EXPECT_EQ(p.LastLevelOfCharacterSpawn(), 0);
  auto ends = sink->OfType("mission_completed");
  ASSERT_EQ(ends.size(), 1u);
  // The completed event must describe the level just played, so it names 105 and that level's day
  // although the counter is back at 1 by now.
  EXPECT_EQ(Param(ends[0], "missionName"), "105");
  EXPECT_EQ(Param(ends[0], "day_level"), std::to_string(ProgressUtils::GetMilestoneFromLevel(105)));
}

// Marble progress and availability before a regular level, and what both must be after it.
struct MarbleCase {
  int progress;
  bool available;
  int progressAfter;
  bool availableAfter;
};

class MarbleTest : public LevelTest, public ::testing::WithParamInterface<MarbleCase> {};

TEST_P(MarbleTest, MarblePaintingOpensAfterTheSecondRegularLevel) {
  StartAt({4, 0});
  Progress& p = Progress::Instance();
  p.SetMarblePaintProgress(GetParam().progress);
  p.SetIsMarbleAvailable(GetParam().available);
  PlayWholeLevel();
  EXPECT_EQ(p.MarblePaintProgress(), GetParam().progressAfter);
  EXPECT_EQ(p.IsMarbleAvailable(), GetParam().availableAfter);
}

// Progress 1 becomes 2 and stays closed, while 2 becomes 3 and opens. The row with 5 shows that a
// progress already past 3 opens it too. In the last row, progress 2 with the flag already on, the
// count stays and the flag is cleared.
INSTANTIATE_TEST_SUITE_P(Progressions, MarbleTest,
                         ::testing::Values(MarbleCase{1, false, 2, false}, MarbleCase{2, false, 3, true},
                                           MarbleCase{3, true, 4, true}, MarbleCase{5, false, 6, true},
                                           MarbleCase{2, true, 2, false}));

TEST_F(LevelTest, ANewDayOpensTheSalonOtherwiseTheHub) {
  // The last level of a day moves the milestone on.
  int level = 2;
  while (ProgressUtils::GetMilestoneFromLevel(level + 1) == ProgressUtils::GetMilestoneFromLevel(level)) ++level;
  // The loop stops at the first level from 2 on whose successor belongs to another day, so
  // finishing it moves to a new day whatever the day lengths are.
  StartAt({level, 0});
  PlayWholeLevel();
  EXPECT_TRUE(rt.memoryLog().Contains("stateId = Salon"));
  EXPECT_EQ(play->lastMilstone, Progress::Instance().CurrentMilestone());
  auto* brain = play->mainCamera->GetComponent<eng::CameraBrain>();
  EXPECT_FLOAT_EQ(brain->defaultBlendTime, GameplayState::kSalonBlend);
  flow->_SwitchState(GameState::Hub);
  // Cleared after the switch, because the switch to the hub has itself been logged and would
  // satisfy the check below before the level is played.
  rt.memoryLog().Clear();
  PlayWholeLevel();
  EXPECT_TRUE(rt.memoryLog().Contains("stateId = Hub"));
  EXPECT_FLOAT_EQ(brain->defaultBlendTime, GameplayState::kHubBlend);
}

eng::Color BackdropColor(const GameplayState& play) {
  return play.background->GetComponent<eng::MeshRenderer>()->sharedMaterial()->color();
}

TEST_F(LevelTest, BackdropsCycleAndVipsGetTheLastColour) {
  StartAt({3, 0});
  const std::vector<eng::Color> colors = play->bgColor;
  ASSERT_GE(colors.size(), 3u);
  // The last colour is reserved for VIPs and the others take turns. With four colours, for
  // example, the four rounds of the loop show 0, 1, 2 and 0 again.
  const int regular = static_cast<int>(colors.size()) - 1;
  for (int i = 0; i < regular + 1; ++i) {
    PlayWholeLevel();
    // Finishing a level such as 6 schedules a VIP, who would get the reserved colour and break the
    // sequence being counted.
    if (Progress::Instance().IS_VIP_LEVEL()) Progress::Instance().SetIS_VIP_LEVEL(false);
    EXPECT_EQ(BackdropColor(*play), colors[i % regular]) << "level " << i;
  }
  Progress::Instance().SetIS_VIP_LEVEL(true);
  PlayWholeLevel();
  EXPECT_EQ(BackdropColor(*play), colors.back());
}

TEST_F(LevelTest, OneBackdropColourServesEveryone) {
  StartAt({3, 0});
  // With a single entry nothing is left for the regular turns once the last colour is set aside,
  // so the same colour has to serve both kinds of level and the counter must stay at 0.
  play->bgColor = {eng::Color(0.2f, 0.4f, 0.6f, 1.0f)};
  for (bool vip : {false, false, true}) {
    Progress::Instance().SetIS_VIP_LEVEL(vip);
    PlayWholeLevel();
    EXPECT_EQ(BackdropColor(*play), play->bgColor[0]);
    EXPECT_EQ(play->bg_colorCntr, 0);
  }
}

TEST_F(LevelTest, TheHandTakesTheCustomersSkinTone) {
  StartAt({3, 0});
  Progress::Instance().skinColorForNextCharacter = 4;
  EnterLevel();
  eng::GameObject* hand = play->handModel1->transform().Find("Hand")->gameObject();
  for (eng::GameObject* model : {hand, play->handModelAllFingers.get()}) {
    auto* palm = model->transform().FindDeep("Palm")->gameObject()->GetComponent<eng::MeshRenderer>();
    EXPECT_EQ(palm->sharedMaterial()->color(), play->skinColor[4]);
  }
  // The nails keep their own colour.
  auto* nail = hand->transform().FindDeep("Nail")->gameObject()->GetComponent<eng::MeshRenderer>();
  EXPECT_NE(nail->sharedMaterial()->color(), play->skinColor[4]);
  EXPECT_FALSE(play->handModel2->activeSelf());
  EXPECT_TRUE(play->handModel1->activeSelf());
}

}  // namespace

namespace {

// The view the brain currently shows; it can be null, so callers check it before using it.
eng::VirtualCamera* LiveView(const GameplayState& play) {
  return play.mainCamera->GetComponent<eng::CameraBrain>()->activeVirtualCamera();
}

TEST_F(LevelTest, TheCameraCutsToTheWorkViewAndGoesBackToTheSalonFront) {
  StartAt({4, 0});
  rt.RunFrames(2);
  // The view and the room's brightness are remembered before the level starts, because the end of
  // the test compares against them.
  eng::VirtualCamera* hubView = LiveView(*play);
  ASSERT_NE(hubView, nullptr);
  const float roomBrightness = eng::RenderSettings::Current().ambientIntensity;
  EnterLevel();
  rt.RunFrames(2);
  EXPECT_EQ(eng::RenderSettings::Current().ambientMode, eng::AmbientMode::Flat);
  ASSERT_NE(LiveView(*play), nullptr);
  // Sanding looks through its own close view of the fingertip; the other phases through cam1.
  ASSERT_TRUE(InPhase<SandingState>());
  EXPECT_EQ(LiveView(*play)->gameObject()->name(), "SandingCam");
  FinishCurrentStep();
  // Sanding leaves on a timed exit after its poll has seen the flag, so the change is awaited
  // rather than expected at once.
  ASSERT_TRUE(rt.RunUntil([&] { return InPhase<PowderingState>(); }, 10.0f));
  rt.RunFrames(2);
  EXPECT_EQ(LiveView(*play)->gameObject(), phases->cameraManager->cam1);
  // The level is already running, so this call does not restart it but plays the remaining phases.
  PlayWholeLevel();
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(rt.memoryLog().Contains("stateId = Hub"));
  EXPECT_EQ(LiveView(*play), hubView);
  EXPECT_FLOAT_EQ(eng::RenderSettings::Current().ambientIntensity, roomBrightness);
}

}  // namespace
