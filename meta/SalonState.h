#pragma once
// The salon upgrades screen: the player spends coins (or watches a video) on the room's three
// tracks, interior, walls and floor, and sees the room change. The room is restored from the
// saved levels when the game starts; entering shows the whole room through the salon camera.
#include <memory>
#include <string>
#include <vector>

#include "framework/State.h"

namespace eng {
class AudioClip;
class Material;
}  // namespace eng
class GameFlow;
class HapticsManager;
class SalonUi;

class SalonState : public eng::ComponentOf<SalonState, State> {
 public:
  // Where the upgraded wall and floor looks are loaded from (+ the Wall / Floor name of a level).
  static constexpr const char* WALL_MATERIAL_PATH = "Prefab/SalonUpgrade/WallUpgrades/";
  static constexpr const char* FLOOR_MATERIAL_PATH = "Prefab/SalonUpgrade/FloorUpgrades/";
  static constexpr float ENTER_BLEND = 1.2f;
  static constexpr float EXIT_BLEND = 0.1f;

  eng::Ref<SalonUi> mSalonUi;
  eng::Ref<eng::GameObject> coinsObj;
  eng::Ref<eng::GameObject> mainHubScene;
  eng::Ref<eng::GameObject> salonCamera;
  eng::Ref<eng::GameObject> hubCamera;
  eng::Ref<eng::GameObject> mainCamera;  // carries the camera brain
  std::vector<eng::Ref<eng::GameObject>> walls;
  std::vector<eng::Ref<eng::GameObject>> floors;
  eng::Ref<eng::GameObject> floor1;
  eng::Ref<eng::GameObject> floor2;
  std::vector<eng::Ref<eng::GameObject>> interior;  // first child of each: its buy sparkle
  std::shared_ptr<eng::AudioClip> audioClip;
  int lastMilestone = 0;
  eng::Ref<eng::GameObject> fadeIn;
  eng::Ref<HapticsManager> vibration;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;

  // Buying with coins (the screen's buy buttons).
  void OnInteriorUpgradeClicked();
  void OnWallUpgradeClicked();
  void OnFloorUpgradeClicked();
  // One level up, free (also what a watched video gives).
  void UpdateInterior();
  void UpdateWall();
  void UpdateFloor();
  void GoBack();

  // The asset path of a track's look at an upgrade level.
  static std::string WallMaterialPath(int wallLevel);
  static std::string FloorMaterialPath(int floorLevel);

 private:
  void Subscribe();
  void RestoreSalonState();
  void ApplyWall(int wallLevel);
  void ApplyFloor(int floorLevel);
  void ShowInteriorPiece(int index, bool burst);
  void UpgradeFeedback();
  void SetDefaultBlend(float seconds);
  void SetAmbient();

  eng::Ref<GameFlow> mGameFlow;
};
