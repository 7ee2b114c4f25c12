#include "hub/HubState.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSettings.h"
#include "framework/ConfirmationUi.h"
#include "framework/GameFlow.h"
#include "hub/CharacterHandler.h"
#include "hub/HubUi.h"
#include "hub/HubUiEvents.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"

namespace {

void ShowBadge(eng::GameObject* button, bool shown) {
  if (button && button->transform().childCount() > 0) button->transform().GetChild(0)->gameObject()->SetActive(shown);
}

// Claimed tools are kept one flag per tool ("unlocked_filers3" = 1); the record's lists are
// rebuilt from them. The first tool of each kind is always claimed.
void RebuildList(eng::Preferences& prefs, const std::string& prefix, int count, std::vector<int>& list) {
  prefs.SetInt(prefix + "1", 1);
  for (int n = 1; n <= count; ++n) {
    // The list belongs to Progress and may already hold entries, so a number that is present is
    // not added twice. Numbers are only ever appended here, never taken out.
    if (prefs.GetInt(prefix + std::to_string(n)) == 1 && std::find(list.begin(), list.end(), n) == list.end()) {
      list.push_back(n);
    }
  }
}

bool Claimed(const std::vector<int>& list, int oneBased) {
  return std::find(list.begin(), list.end(), oneBased) != list.end();
}

// Tools from the fourth on are the ones a player claims; the first three come with the salon.
constexpr int FIRST_CLAIMABLE_TOOL = 3;

}  // namespace

void HubState::Awake() {
  mGameFlow = GetComponent<GameFlow>();
  if (!characterHandler) eng::Debug::LogWarning("HubState: no customer spot in the scene, no customer will come");
  Subscribe(true);
  Show(mHubUi, false);
  Progress& p = Progress::Instance();
  // One below the level so her level's customer walks in again; never below -1 ("nobody yet"),
  // so starts that end before she comes do not wander the mark off into the negatives.
  p.SetLastLevelOfCharacterSpawn(std::max(-1, p.LastLevelOfCharacterSpawn() - 1));
  if (p.IS_VIP_LEVEL()) {
    // The special customer is guarded by this flag and not by the level mark, so it has to be
    // cleared separately for her to return after a restart.
    p.SetIS_VIP_SPAWNED(false);
  } else {
    p.SetIS_VIP_PROGRESS(false);
  }
  RebuildClaimedTools();
  p.Save();
}

// The events keep handlers bound to this object, so they must be removed before it goes away.
void HubState::OnDestroy() { Subscribe(false); }

void HubState::Subscribe(bool on) {
  // Makes repeated calls harmless: handlers are not added twice, and nothing is removed unless it
  // was added.
  if (on == subscribed_) return;
  subscribed_ = on;
  HubUi* ui = hubUi();
  if (on) {
    if (mHubUiEvents) {
      mHubUiEvents->OnPlayClicked.Add(this, &HubState::OnPlayClicked);
      mHubUiEvents->OnNailShapesClicked.Add(this, &HubState::OnNailShapesClicked);
      mHubUiEvents->OnToolsClicked.Add(this, &HubState::OnToolsClicked);
      mHubUiEvents->OnSalonClicked.Add(this, &HubState::OnSalonClicked);
      mHubUiEvents->OnSettingsClicked.Add(this, &HubState::OnSettingsClicked);
      mHubUiEvents->OnCollectionClicked.Add(this, &HubState::OnCollectionClicked);
    }
    if (ui) {
      ui->OnVipStarted.Add(this, &HubState::OnVipStarted);
      ui->OnVipSkipped.Add(this, &HubState::OnVipSkipped);
    }
    return;
  }
  if (mHubUiEvents) {
    for (eng::Event<>* e : {&mHubUiEvents->OnPlayClicked, &mHubUiEvents->OnNailShapesClicked,
                            &mHubUiEvents->OnToolsClicked, &mHubUiEvents->OnSalonClicked,
                            &mHubUiEvents->OnSettingsClicked, &mHubUiEvents->OnCollectionClicked}) {
      e->RemoveAll(this);
    }
  }
  if (ui) {
    ui->OnVipStarted.RemoveAll(this);
    ui->OnVipSkipped.RemoveAll(this);
  }
}

void HubState::RebuildClaimedTools() {
  Progress& p = Progress::Instance();
  eng::Preferences& prefs = runtime().prefs();
  RebuildList(prefs, "unlocked_filers", FILING_COUNT, p.UnlockedFilers());
  RebuildList(prefs, "unlocked_stickers", STICKER_COUNT, p.UnlockedStickers());
  RebuildList(prefs, "unlocked_machines", MACHINE_COUNT, p.UnlockedMachines());
}

// --- Entering and leaving ---

void HubState::OnEnter() {
  // Set on each entry and not once in Awake, so that whatever light another screen left in the
  // runtime's settings is replaced.
  eng::RenderSettings& light = eng::RenderSettings::Of(runtime());
  light.ambientMode = eng::AmbientMode::Trilight;
  light.ambientSkyColor = eng::mathf::Rgb(255, 246, 213);
  light.ambientEquatorColor = eng::mathf::Rgb(142, 164, 180);
  light.ambientGroundColor = eng::mathf::Rgb(202, 191, 169);

  ShowHub(true);
  // Must come before ScheduleCustomer, because it may clear the flag by which the kind of customer
  // is chosen.
  KeepVipLevelOnlyWithVideo();
  ScheduleCustomer();
  Show(coinsObj, true);
  Show(fadeIn, true);
  ShowSalonBadge();
  ShowToolsBadge();
  Progress& p = Progress::Instance();
  // Stored only after the customer has been scheduled: ScheduleRegularCustomer compares the
  // milestone of the previous entry with the current one, and an earlier update would hide the
  // change.
  lastMilestone = p.CurrentMilestone();
  if (DNVelaManager* vela = DNVelaManager::instance()) {
    vela->OnTjCustom("self_InGame", "number", std::to_string(p.CurrentLevel()));
  }
}

void HubState::OnExit() {
  ShowHub(false);
  Show(coinsObj, false);
  Show(fadeIn, false);
}

// The standing view comes back only when the seated one is not live: back from a screen over the
// hub (Items, Tools), a customer in her chair keeps the close-up the player left.
void HubState::ShowHub(bool shown) {
  for (eng::GameObject* o : {mHubUi, mainHubScene}) Show(o, shown);
  const bool seated = hubCamera_zoomedIn && hubCamera_zoomedIn->activeSelf();
  Show(hubCamera, shown && !seated);
}

// A special level is never offered without a video to start it. A dropped offer is dropped
// whole, as a skip drops it: a master class left pending would turn the next VIP into one.
void HubState::KeepVipLevelOnlyWithVideo() {
  Progress& p = Progress::Instance();
  if (!p.IS_VIP_LEVEL()) return;
  DNVelaManager* vela = DNVelaManager::instance();
  if (vela && vela->CheckAdReady(HubUi::VIP_PLACEMENT)) return;
  p.SetIS_VIP_LEVEL(false);
  p.SetIS_LayeredNails_LEVEL(false);
}

void HubState::ScheduleCustomer() {
  if (Progress::Instance().IS_VIP_LEVEL()) {
    ScheduleSpecialCustomer();
  } else {
    ScheduleRegularCustomer();
  }
}

void HubState::ScheduleRegularCustomer() {
  Progress& p = Progress::Instance();
  if (p.LastLevelOfCharacterSpawn() >= p.CurrentLevel()) return;  // she has walked in already
  // The mark moves when her visit is scheduled, not when she appears, so entering the hub again
  // during the delay does not bring a second customer.
  p.SetLastLevelOfCharacterSpawn(p.CurrentLevel());
  // Picked before she exists and left in Progress; Character's skin palette is indexed by this
  // pick, so it needs an entry for each value.
  p.skinColorForNextCharacter = runtime().random().Range(0, SKIN_COLOR_COUNT);
  // The longer wait applies only within a milestone. If the last entry saw milestone 2 and it is
  // now 3, 2 >= 3 fails and she comes after 0.5 s instead of 1 s, like the first customer of the
  // session.
  if (isFirstCharacterDone && lastMilestone >= p.CurrentMilestone()) {
    OnHubEntered();
    Invoke("SpawnDelay", NEXT_SPAWN_DELAY, [this] { SpawnDelay(); });
    eng::Debug::Log("pppp not a first character");
  } else {
    isFirstCharacterDone = true;
    OnHubEntered();
    Invoke("SpawnDelay", FIRST_SPAWN_DELAY, [this] { SpawnDelay(); });
    eng::Debug::Log("pppp first character");
  }
}

void HubState::ScheduleSpecialCustomer() {
  Progress& p = Progress::Instance();
  if (p.IS_VIP_SPAWNED()) return;
  // Only her own mark: the regular customer of this level has still to come, after the special
  // level or after a skip, so the spawn mark of regular customers stays where it is.
  p.SetIS_VIP_SPAWNED(true);
  p.skinColorForNextCharacter = runtime().random().Range(0, SKIN_COLOR_COUNT);
  if (isFirstCharacterDone) {
    OnHubEntered();
    Invoke("VipSpawnDelay", NEXT_SPAWN_DELAY, [this] { VipSpawnDelay(); });
    eng::Debug::Log("not a first character");
  } else {
    isFirstCharacterDone = true;
    OnHubEntered();
    Invoke("VipSpawnDelay", FIRST_SPAWN_DELAY, [this] { VipSpawnDelay(); });
    eng::Debug::Log("first character");
  }
}

void HubState::SpawnDelay() {
  if (characterHandler) characterHandler->SpawnCharacter();
}

void HubState::VipSpawnDelay() {
  if (characterHandler) characterHandler->SpawnVipCharacter();
}

// --- Badges ---

void HubState::ShowSalonBadge() {
  const Progress& p = Progress::Instance();
  // Each price counts only while its own part is below its top level: with the interior at 6,
  // being able to pay for it no longer lights the badge, but a wall below 5 still can.
  bool affordable = (p.CanAfford(p.GetInteriorPrice()) && p.InteriorLevel() < 6) ||
                    (p.CanAfford(p.GetWallPrice()) && p.WallLevel() < 5) ||
                    (p.CanAfford(p.GetFloorPrice()) && p.FloorLevel() < 5);
  ShowBadge(btn_salon, affordable);
}

void HubState::ShowToolsBadge() {
  const Progress& p = Progress::Instance();
  int count = 0;
  auto check = [&count](ItemStatus status, const std::vector<int>& claimed, int index, const char* kind,
                        const char* name) {
    // Counts tools whose status is Unlocked but whose number is not yet in the claimed list.
    // Indices start at 0 and claimed numbers at 1, so index 3 is looked up as tool 4.
    if (status != ItemStatus::Unlocked || Claimed(claimed, index + 1)) return;
    eng::Debug::Log(std::string("---- ") + kind + " " + name);
    ++count;
  };
  for (int i = FIRST_CLAIMABLE_TOOL; i < FILING_COUNT; ++i) {
    auto t = static_cast<Filing>(i);
    check(p.GetFilerStatus(t), p.UnlockedFilers(), i, "filer", ToString(t));
  }
  for (int i = FIRST_CLAIMABLE_TOOL; i < STICKER_COUNT; ++i) {
    auto t = static_cast<Sticker>(i);
    check(p.GetStickerStatus(t), p.UnlockedStickers(), i, "sticker", ToString(t));
  }
  for (int i = FIRST_CLAIMABLE_TOOL; i < MACHINE_COUNT; ++i) {
    auto t = static_cast<Machine>(i);
    check(p.GetMachineStatus(t), p.UnlockedMachines(), i, "machine", ToString(t));
  }
  eng::Debug::Log("----- cntr is " + std::to_string(count));
  ShowBadge(btn_tools, count > 0);
}

// --- Buttons ---

void HubState::OnPlayClicked() {
  Show(mHubUi, false);
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Play);
}

void HubState::OnNailShapesClicked() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Items);
}
void HubState::OnToolsClicked() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Tools);
}
void HubState::OnSalonClicked() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Salon);
}
void HubState::OnSettingsClicked() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Settings);
}
void HubState::OnCollectionClicked() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Collection);
}
void HubState::OnVipStarted() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Play);
}

// The special customer leaves and the regular customer of the same level walks in.
void HubState::OnVipSkipped() {
  // HubUi clears the special-level flag before raising this event, so the customer who follows is
  // greeted with a normal request. The one leaving is told first, while she is still the first
  // child of the customer spot.
  if (characterHandler) characterHandler->MoveCharacterOut();
  Progress& p = Progress::Instance();
  p.SetLastLevelOfCharacterSpawn(p.CurrentLevel());
  p.skinColorForNextCharacter = runtime().random().Range(0, SKIN_COLOR_COUNT);
  Invoke("SpawnDelay", NEXT_SPAWN_DELAY, [this] { SpawnDelay(); });
}

void HubState::OnLevelSkipped() {
  if (mainCamera) {
    // A blend time of zero turns the camera change into a cut, so the skipped level does not open
    // with a camera move.
    if (auto* brain = mainCamera->GetComponent<eng::CameraBrain>()) brain->defaultBlendTime = 0.0f;
  }
  Show(mHubUi, false);
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Play);
}

void HubState::Delay() {
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Play);
}

bool HubState::OnBackButtonPressed() {
  return ConfirmationUi::BackKeyAsksToQuit(mConfirmationUi, [this] { StopPlay(); });
}

void HubState::StopPlay() {
  eng::Debug::Log("ZP_DEBUG:: Hub: the player closed the salon");
  runtime().Quit();
}

// Looked up on each call; the null answer when no screen is bound lets Subscribe skip the two
// offer events.
HubUi* HubState::hubUi() const { return mHubUi ? mHubUi->GetComponent<HubUi>() : nullptr; }

// Without a GameFlow the answer is false, as if the salon front were still showing.
bool HubState::IsLeftForAnotherScreen() const { return mGameFlow && mGameFlow->CurrentState() != this; }
