#include "meta/SalonState.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "framework/AudioController.h"
#include "framework/GameFlow.h"
#include "framework/HapticsManager.h"
#include "meta/SalonUi.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

namespace {

// A null material is passed on to the renderer, not ignored.
void SetMaterial(eng::GameObject* o, const std::shared_ptr<eng::Material>& material) {
  if (!o) return;
  if (auto* renderer = o->GetComponent<eng::MeshRenderer>()) renderer->SetSharedMaterial(material);
}

// A level is spelled by the name of the enumeration value with that number, or by its digits
// when there is none.
template <class E>
std::string ValueName(int number, E last) {
  // The range check allows the cast only from 0 to the last value; -1, for example, becomes the
  // text "-1".
  if (number < 0 || number > static_cast<int>(last)) return std::to_string(number);
  return ToString(static_cast<E>(number));
}

}  // namespace

std::string SalonState::WallMaterialPath(int wallLevel) {
  return std::string(WALL_MATERIAL_PATH) + ValueName(wallLevel, Wall::WallF);
}

std::string SalonState::FloorMaterialPath(int floorLevel) {
  return std::string(FLOOR_MATERIAL_PATH) + ValueName(floorLevel, Floor::FloorF);
}

void SalonState::Awake() {
  // GameFlow is looked up on this component's own object; GoBack allows for its absence.
  mGameFlow = GetComponent<GameFlow>();
  if (!vibration) vibration = HapticsManager::Find();
  if (mSalonUi) mSalonUi->gameObject()->SetActive(false);
  Subscribe();
  // The starting baseline: milestones reached before this point do not count as a new day in
  // OnEnter.
  lastMilestone = Progress::Instance().CurrentMilestone();
  RestoreSalonState();
}

void SalonState::Subscribe() {
  if (!mSalonUi) {
    eng::Debug::LogWarning("SalonState: no salon screen in the scene");
    return;
  }
  mSalonUi->OnInteriorUpgradeClicked.Add(this, &SalonState::OnInteriorUpgradeClicked);
  mSalonUi->OnWallUpgradeClicked.Add(this, &SalonState::OnWallUpgradeClicked);
  mSalonUi->OnFloorUpgradeClicked.Add(this, &SalonState::OnFloorUpgradeClicked);
  // Rewarded upgrades skip the price check and the charge, so the Update methods must check the
  // maximum level themselves.
  mSalonUi->OnInteriorUpgradeRewarded.Add(this, &SalonState::UpdateInterior);
  mSalonUi->OnWallUpgradeRewarded.Add(this, &SalonState::UpdateWall);
  mSalonUi->OnFloorUpgradeRewarded.Add(this, &SalonState::UpdateFloor);
  mSalonUi->OnBackClicked.Add(this, &SalonState::GoBack);
}

// The room as the saved levels say, without bursts or sounds.
void SalonState::RestoreSalonState() {
  const Progress& p = Progress::Instance();
  // Level 1 has no bought piece, and level L shows pieces 0 to L - 2: level 4 shows 0, 1 and 2.
  // UpdateInterior uses the same offset.
  for (int i = 0; i + 2 <= p.InteriorLevel(); ++i) ShowInteriorPiece(i, false);
  // Level 1 keeps the materials the scene already has, for the walls as for the floor.
  if (p.WallLevel() > 1) ApplyWall(p.WallLevel());
  if (p.FloorLevel() >= 2) ApplyFloor(p.FloorLevel());
}

void SalonState::ApplyWall(int wallLevel) {
  // A missing look leaves the walls without a material; the level still counts.
  std::shared_ptr<eng::Material> material = runtime().assets().Load<eng::Material>(WallMaterialPath(wallLevel));
  for (eng::GameObject* wall : walls) SetMaterial(wall, material);
}

void SalonState::ApplyFloor(int floorLevel) {
  // The first floor is a separate object. From level 2 on, floor2 replaces it and only its
  // material changes.
  Show(floor1, false);
  Show(floor2, true);
  SetMaterial(floor2, runtime().assets().Load<eng::Material>(FloorMaterialPath(floorLevel)));
}

void SalonState::ShowInteriorPiece(int index, bool burst) {
  // A level without a matching piece, or with an empty slot, changes nothing in the room.
  if (index < 0 || index >= static_cast<int>(interior.size()) || !interior[index]) return;
  eng::GameObject* piece = interior[index];
  piece->SetActive(true);
  // The first child is taken as the burst effect, so the order of a piece's children matters. A
  // piece with no children simply appears.
  if (!burst || piece->transform().childCount() == 0) return;
  eng::GameObject* sparkle = piece->transform().GetChild(0)->gameObject();
  sparkle->SetActive(true);
  if (auto* particles = sparkle->GetComponent<eng::ParticleSystem>()) particles->Play();
}

// --- Entering and leaving ---

void SalonState::OnEnter() {
  // Set before the cameras are switched below, so the new time is in place when the change
  // happens.
  SetDefaultBlend(ENTER_BLEND);
  SetAmbient();
  const int milestone = Progress::Instance().CurrentMilestone();
  // Remembering the milestone makes this true once per advance: going from 3 to 4 offers the new
  // day on the next entry, and the entry after that shows the back button again.
  const bool newDay = milestone > lastMilestone;
  if (newDay) lastMilestone = milestone;
  if (mSalonUi) {
    Show(mSalonUi->btn_startNewDay, newDay);
    Show(mSalonUi->btn_back, !newDay);
    mSalonUi->gameObject()->SetActive(true);
  }
  for (eng::GameObject* o : {coinsObj, mainHubScene, salonCamera, fadeIn}) Show(o, true);
  Show(hubCamera, false);
}

void SalonState::OnExit() {
  if (mSalonUi) mSalonUi->gameObject()->SetActive(false);
  // coinsObj is shown in OnEnter but left on here. The hub camera is not touched either; GoBack
  // turns it on.
  for (eng::GameObject* o : {mainHubScene, salonCamera, fadeIn}) Show(o, false);
  SetDefaultBlend(EXIT_BLEND);
}

bool SalonState::OnBackButtonPressed() {
  GoBack();
  return true;
}

void SalonState::GoBack() {
  // OnEnter switched this camera off and OnExit does not restore it, so it has to be turned on
  // here.
  Show(hubCamera, true);
  if (mGameFlow) mGameFlow->_SwitchState(GameState::Hub);
}

void SalonState::SetDefaultBlend(float seconds) {
  if (!mainCamera) return;
  if (auto* brain = mainCamera->GetComponent<eng::CameraBrain>()) brain->defaultBlendTime = seconds;
}

void SalonState::SetAmbient() {
  eng::RenderSettings& light = eng::RenderSettings::Of(runtime());
  light.ambientMode = eng::AmbientMode::Trilight;
  light.ambientSkyColor = eng::mathf::Rgb(255, 246, 213);
  light.ambientEquatorColor = eng::mathf::Rgb(142, 164, 180);
  light.ambientGroundColor = eng::mathf::Rgb(202, 191, 169);
}

// --- Buying ---

void SalonState::OnInteriorUpgradeClicked() {
  Progress& p = Progress::Instance();
  // Read before the level rises, and this same amount is charged afterwards. Having exactly the
  // price is enough and leaves 0.
  const int price = p.GetInteriorPrice();
  if (p.Currency() < price) {
    eng::Debug::Log("Interior---> Not enough money ");
    return;
  }
  // UpdateInterior has the same check, but it returns nothing. Without this one, a click at the
  // maximum level would still be charged.
  if (p.InteriorLevel() >= SalonUi::INTERIOR_MAX_LEVEL) return;
  UpdateInterior();
  p.SetCurrency(p.Currency() - price);
}

// Keeps the order of the interior purchase: price, funds, maximum level, upgrade, charge.
void SalonState::OnWallUpgradeClicked() {
  Progress& p = Progress::Instance();
  const int price = p.GetWallPrice();
  if (p.Currency() < price) {
    eng::Debug::Log("Wall---> Not enough money ");
    return;
  }
  if (p.WallLevel() >= SalonUi::WALL_MAX_LEVEL) return;
  UpdateWall();
  p.SetCurrency(p.Currency() - price);
}

void SalonState::OnFloorUpgradeClicked() {
  Progress& p = Progress::Instance();
  const int price = p.GetFloorPrice();
  if (p.Currency() < price) {
    eng::Debug::Log("Floor---> Not enough money ");
    return;
  }
  // Needed before the charge, because UpdateFloor returns silently when the track is finished.
  if (p.FloorLevel() >= SalonUi::FLOOR_MAX_LEVEL) return;
  UpdateFloor();
  p.SetCurrency(p.Currency() - price);
}

// Sound and haptics are each optional; a missing one does not stop the upgrade.
void SalonState::UpgradeFeedback() {
  if (AudioController* audio = AudioController::instance()) audio->PlayAudio2(audioClip);
  if (vibration) vibration->MediumImpact();
}

// A finished track takes no more levels, whatever asks for one.
void SalonState::UpdateInterior() {
  Progress& p = Progress::Instance();
  if (p.InteriorLevel() >= SalonUi::INTERIOR_MAX_LEVEL) return;
  UpgradeFeedback();
  p.SetInteriorLevel(p.InteriorLevel() + 1);
  // The level has already risen, so going from 1 to 2 reveals piece 0, this time with its burst.
  ShowInteriorPiece(p.InteriorLevel() - 2, true);
}

void SalonState::UpdateWall() {
  Progress& p = Progress::Instance();
  if (p.WallLevel() >= SalonUi::WALL_MAX_LEVEL) return;
  UpgradeFeedback();
  p.SetWallLevel(p.WallLevel() + 1);
  // Reads the level back after the increase, so the walls get the look of the new level.
  ApplyWall(p.WallLevel());
}

void SalonState::UpdateFloor() {
  Progress& p = Progress::Instance();
  if (p.FloorLevel() >= SalonUi::FLOOR_MAX_LEVEL) return;
  UpgradeFeedback();
  p.SetFloorLevel(p.FloorLevel() + 1);
  // Going from 1 to 2 also swaps floor1 for floor2; later levels repeat the swap without effect.
  ApplyFloor(p.FloorLevel());
}

