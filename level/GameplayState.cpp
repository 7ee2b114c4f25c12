#include "level/GameplayState.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/CameraManager.h"
#include "framework/FadeOverlay.h"
#include "framework/GameFlow.h"
#include "level/MissionEvents.h"
#include "level/PlayPhasesControl.h"
#include "progress/Progress.h"
#include "rewards/RewardPhasesControl.h"
#include "services/AbTest.h"
#include "services/ZephAnalyticsManager.h"

namespace {

// The level is lit by one flat plum ambient light, kept soft so that the table lamp shows the
// customer's skin tone and the polish colours true.
const eng::Color kPlayAmbient = eng::mathf::Rgb(118, 54, 117, 255);
constexpr float kPlayAmbientIntensity = 0.4f;

// Recolours the skin of a hand (every skin part shares the hand's one skin material).
void TintSkin(eng::GameObject* hand, const eng::Color& color) {
  if (!hand) return;
  std::set<eng::Material*> done;
  for (eng::MeshRenderer* renderer : hand->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    std::shared_ptr<eng::Material> skin = renderer->sharedMaterial();
    // Renderers can share one material, so the set lets each be coloured once. Writing to the
    // shared material changes every part that uses it.
    if (!skin || skin->name != "Skin" || !done.insert(skin.get()).second) continue;
    skin->SetMainColor(color);
  }
}

}  // namespace

void GameplayState::Awake() {
  mGameFlow = GetComponent<GameFlow>();
  mStateMachine = StateMachine<PlayState>({
      {PlayState::PlayPhases, mPlayPhasesControl},
      {PlayState::RewardPhases, mRewardPhasesControl},
  });
  // These handlers drive the level forward; OnDestroy removes the same ones, and mSubscribed keeps
  // it from doing so if Awake never ran.
  if (mPlayPhasesControl) {
    mPlayPhasesControl->OnAllPhasesComplete.Add(this, &GameplayState::OnGameplayComplete);
    mPlayPhasesControl->OnGameplayCanceled.Add(this, &GameplayState::OnGameplayCanceled);
  }
  if (mRewardPhasesControl) mRewardPhasesControl->OnRewardsComplete.Add(this, &GameplayState::OnRewardsComplete);
  mSubscribed = true;
  // The baseline for spotting a new day: OnRewardsComplete compares against it and moves it up.
  lastMilstone = Progress::Instance().CurrentMilestone();
}

void GameplayState::OnDestroy() {
  if (!mSubscribed) return;
  if (mPlayPhasesControl) {
    mPlayPhasesControl->OnAllPhasesComplete.Remove(this, &GameplayState::OnGameplayComplete);
    mPlayPhasesControl->OnGameplayCanceled.Remove(this, &GameplayState::OnGameplayCanceled);
  }
  if (mRewardPhasesControl) mRewardPhasesControl->OnRewardsComplete.Remove(this, &GameplayState::OnRewardsComplete);
}

void GameplayState::OnEnter() {
  FadeInEffect();
  // The work table is set up under the fade: it lifts only once the hand is in place.
  if (auto* overlay = fadeIn ? fadeIn->GetComponent<FadeOverlay>() : nullptr) overlay->HoldOpaque(kStartDelay + kSetUpHold);
  Show(coinsObj, false);
  // Cuts while the table is set up.
  SetDefaultBlend(0.0f);
  eng::RenderSettings& lighting = eng::RenderSettings::Current();
  mRoomAmbientIntensity = lighting.ambientIntensity;
  lighting.ambientMode = eng::AmbientMode::Flat;
  lighting.ambientLight = kPlayAmbient;
  lighting.ambientIntensity = kPlayAmbientIntensity;
  customerRequest = Progress::Instance().GetNextCustomerRequest();
  Show(salonRoom, true);
  ShowWorkView(true);
  DressForCustomer();
  Invoke("DelayEnter", kStartDelay, [this] { DelayEnter(); });
}

void GameplayState::DressForCustomer() {
  Progress& progress = Progress::Instance();
  Show(handModel2, false);
  Show(handModel1, true);
  if (!skinColor.empty()) {
    const int tone = progress.skinColorForNextCharacter;
    if (tone < 0 || tone >= static_cast<int>(skinColor.size())) {
      eng::Debug::LogWarning("Play: skin tone " + std::to_string(tone) + " out of range, using tone 0");
    }
    // The index is checked again because the warning above does not stop the method; tone 7 with
    // five colours falls back to entry 0.
    const eng::Color& skin = skinColor[tone >= 0 && tone < static_cast<int>(skinColor.size()) ? tone : 0];
    if (handModel1) {
      if (eng::Transform* hand = handModel1->transform().Find("Hand")) TintSkin(hand->gameObject(), skin);
    }
    TintSkin(handModelAllFingers, skin);
  }
  if (!bgColor.empty()) {
    const int count = static_cast<int>(bgColor.size());
    // With five colours, regular levels show entries 0 to 3 in turn and VIP levels entry 4. A VIP
    // level advances the counter too, so it skips one regular colour. The modulo keeps the index
    // in range if the stored counter is too large.
    const eng::Color& backdrop = progress.IS_VIP_LEVEL() ? bgColor.back() : bgColor[bg_colorCntr % count];
    if (auto* renderer = background ? background->GetComponent<eng::MeshRenderer>() : nullptr) {
      if (auto material = renderer->sharedMaterial()) material->SetMainColor(backdrop);
    }
    // The last colour is kept for VIP customers.
    if (++bg_colorCntr >= count - 1) bg_colorCntr = 0;
  }
}

void GameplayState::DelayEnter() {
  mStateMachine.SwitchState(PlayState::PlayPhases);
  Show(gamePlayScene, true);
}

void GameplayState::OnExit() {
  Show(gamePlayScene, false);
  // The room keeps its own brightness; its screens set their own ambient colours.
  eng::RenderSettings::Current().ambientIntensity = mRoomAmbientIntensity;
}

bool GameplayState::OnBackButtonPressed() {
  // Until a phase group is running there is nobody to ask, and the key is reported as unhandled.
  State* current = mStateMachine.GetCurrentState();
  return current ? current->OnBackButtonPressed() : false;
}

void GameplayState::OnGameplayComplete() {
  Progress& progress = Progress::Instance();
  // Read once up front, because the VIP branch below clears the flag.
  const bool vip = progress.IS_VIP_LEVEL();
  if (vip) {
    MissionCompletedVip();
  } else {
    MissionCompleted();
  }
  // The rewards still see the level just played.
  mStateMachine.SwitchState(PlayState::RewardPhases);
  if (vip) {
    // A special customer comes between two regular levels: the counter stays.
    progress.SetCurrentLevel(progress.CurrentLevel());
    // Cleared so that the next level is regular unless OnRewardsComplete schedules another special
    // one.
    progress.SetIS_VIP_LEVEL(false);
    progress.SetIS_VIP_SPAWNED(false);
    progress.SetIS_VIP_PROGRESS(true);
    wasVipLevel = true;
    // The layered-nail flag itself stays set until the rewards are over, unlike the VIP flag.
    if (progress.IS_LayeredNails_LEVEL()) wasLayeredNail = true;
    return;
  }
  progress.SetCurrentLevel(progress.CurrentLevel() + 1);
  UpdateMarbleAvailability();
  // Finishing level 105 raises the counter to 106, which is replaced at once by level 1 with the
  // multiplier one higher.
  if (progress.CurrentLevel() >= 106) {
    // After the last level the customers start over, one cycle up.
    progress.SetCurrentLevel(1);
    progress.SetLastLevelOfCharacterSpawn(0);
    progress.SetLevelMultiplier(progress.LevelMultiplier() + 1);
  }
}

// Called for regular levels only. From 0 with the flag off, three completions give 1, 2 and 3, and
// the third turns the flag on; from then on the count keeps rising and the flag stays. If the
// count is below 3 while the flag is on, that completion only clears the flag and is not counted.
void GameplayState::UpdateMarbleAvailability() {
  Progress& progress = Progress::Instance();
  const int m = progress.MarblePaintProgress();
  if (m >= 3) {
    progress.SetIsMarbleAvailable(true);
    eng::Debug::Log("<--> Progress.Instance.MarblePaintProgress " + std::to_string(m));
    progress.SetMarblePaintProgress(m + 1);
  } else if (progress.IsMarbleAvailable()) {
    progress.SetIsMarbleAvailable(false);
    eng::Debug::Log(std::string("<--> Progress.Instance.IsMarbleAvailable ") + (progress.IsMarbleAvailable() ? "True" : "False"));
  } else {
    progress.SetMarblePaintProgress(m + 1);
    if (progress.MarblePaintProgress() >= 3) {
      progress.SetIsMarbleAvailable(true);
      eng::Debug::Log("<--> Progress.Instance.IsMarbleAvailable True");
    }
    eng::Debug::Log("<--> Progress.Instance.MarblePaintProgress " + std::to_string(progress.MarblePaintProgress()));
  }
}

void GameplayState::OnGameplayCanceled() {
  // There is no way back to the salon front from inside a level: leaving it closes the game.
  eng::Debug::Log("ZP_DEBUG:: Play: the player left the level, the game closes");
  runtime().Quit();
}

void GameplayState::OnRewardsComplete() {
  Progress& progress = Progress::Instance();
  // The progress flag stays up through the rewards of a special level and drops here.
  if (wasVipLevel) progress.SetIS_VIP_PROGRESS(false);
  if (wasLayeredNail) {
    progress.SetIS_VIP_PROGRESS(false);
    progress.SetIS_LayeredNails_LEVEL(false);
  }
  // Needs both flags as they were during the level, so they are reset only afterwards.
  ScheduleSpecialLevels(wasVipLevel, wasLayeredNail);
  wasVipLevel = false;
  wasLayeredNail = false;
  ShowWorkView(false);
  // A higher milestone than the remembered one means a new day: the salon comes next, with a fade
  // and a slower blend.
  if (lastMilstone < progress.CurrentMilestone()) {
    FadeInEffect();
    SetDefaultBlend(kSalonBlend);
    lastMilstone = progress.CurrentMilestone();
    if (mGameFlow) mGameFlow->_SwitchState(GameState::Salon);
  } else {
    SetDefaultBlend(kHubBlend);
    if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
  }
  // Runs after the switch, when the finished level's views have been put away.
  runtime().assets().UnloadUnused();
}

void GameplayState::ScheduleSpecialLevels(bool vipPlayed, bool layeredPlayed) {
  Progress& progress = Progress::Instance();
  // The counter has already moved, so this is the level to come: after regular level 2 it reads 3.
  // A special level leaves it there, and vipPlayed and layeredPlayed stop the same number from
  // scheduling the same customer again.
  const int level = progress.CurrentLevel();
  // After regular levels 2 and 6 of every ten the next customer is a VIP.
  if (!vipPlayed && (level % 10 == 3 || level % 10 == 7)) {
    progress.SetCurrentVipLevel(progress.CurrentVipLevel() + 1);
    progress.SetIS_VIP_LEVEL(true);
    progress.SetIS_VIP_SPAWNED(false);
  }
  AbTest* flags = AbTest::inst();
  const bool layeredNails = flags && flags->layerNail;
  // Gives levels 5 and 9, then 12, 16, 20 and so on. These never meet the VIP levels, which end in
  // 3 or 7.
  const bool layeredTurn = level > 3 && ((level < 10 && level % 4 == 1) || (level >= 10 && level % 4 == 0));
  if (layeredNails && !layeredPlayed && layeredTurn) {
    progress.SetCurrentLayeredNailLevel(progress.CurrentLayeredNailLevel() + 1);
    // A layered-nail level is also marked as VIP, so it takes the VIP path on completion and
    // leaves the level counter alone.
    progress.SetIS_VIP_LEVEL(true);
    progress.SetIS_LayeredNails_LEVEL(true);
    progress.SetIS_VIP_SPAWNED(false);
  }
}

void GameplayState::MissionCompleted() {
  eng::Debug::Log("<---> Sending mission end event regular");
  ZephAnalyticsManager::MissionCompleted(mission_events::RegularParams());
}

void GameplayState::MissionCompletedVip() {
  // Tested first because layered-nail levels carry the VIP flag as well; without this they would
  // be logged as VIP levels.
  if (Progress::Instance().IS_LayeredNails_LEVEL()) {
    eng::Debug::Log("<---> Sending mission end event masterClass");
    ZephAnalyticsManager::LogCustomEvent("masterClassCompleted", mission_events::MasterClassParams());
    ZephAnalyticsManager::LogCustomEvent("optionalLevelCompleted");
    return;
  }
  eng::Debug::Log("<---> Sending mission end event VIP");
  ZephAnalyticsManager::LogCustomEvent("vipLevelCompleted", mission_events::VipParams());
}

void GameplayState::FadeInEffect() { Show(fadeIn, true); }

void GameplayState::SetDefaultBlend(float seconds) {
  // Without a camera or a brain on it, the blend time is left as it is.
  if (auto* brain = mainCamera ? mainCamera->GetComponent<eng::CameraBrain>() : nullptr) brain->defaultBlendTime = seconds;
}

// The work views belong to the level: on entering, the camera cuts to the first one; on leaving,
// they all go, so the salon front's own view takes the camera back.
void GameplayState::ShowWorkView(bool on) {
  CameraManager* cameras = mPlayPhasesControl ? mPlayPhasesControl->cameraManager : nullptr;
  if (!cameras) return;
  // Everything goes off first, so at most the first work camera is left on among these views.
  cameras->DeactivateAllCameras();
  Show(cameras->cam5_1, false);
  if (on) Show(cameras->cam1, true);
}

