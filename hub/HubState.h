#pragma once
// The salon front between levels: it shows the hub scenery, screen and camera, makes the
// level's customer walk in (once per level, again after a restart), offers the special customer
// when her video is ready, marks the salon and tools buttons when something can be bought or
// claimed, and turns the hub's buttons into screen switches.
#include "engine/core/Event.h"
#include "framework/State.h"

class CharacterHandler;
class ConfirmationUi;
class GameFlow;
class HubUi;
class HubUiEvents;

class HubState : public eng::ComponentOf<HubState, State> {
 public:
  static constexpr float FIRST_SPAWN_DELAY = 0.5f;
  static constexpr float NEXT_SPAWN_DELAY = 1.0f;
  static constexpr int SKIN_COLOR_COUNT = 6;

  eng::Ref<eng::GameObject> mHubUi;  // carries HubUi
  eng::Ref<HubUiEvents> mHubUiEvents;
  eng::Ref<eng::GameObject> mainHubScene;
  eng::Ref<eng::GameObject> hubCamera;
  eng::Ref<eng::GameObject> hubCamera_zoomedIn;
  eng::Ref<eng::GameObject> coinsObj;
  eng::Ref<eng::GameObject> fadeIn;
  eng::Ref<eng::GameObject> mainCamera;  // carries the camera brain
  eng::Ref<CharacterHandler> characterHandler;
  eng::Ref<eng::GameObject> btn_salon;   // first child: the badge
  eng::Ref<eng::GameObject> btn_tools;   // first child: the badge
  eng::Ref<ConfirmationUi> mConfirmationUi;

  bool isFirstCharacterDone = false;
  bool isVIPSpawned = false;
  int lastLevelOfCharacterSpawning = 0;
  int lastMilestone = 0;
  // Raised on a hub entry that brings a new customer, just before her spawn is scheduled; the
  // customer already in the salon reacts to it.
  eng::Event<> OnHubEntered;

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnBackButtonPressed() override;
  // True while the game flow shows another screen than the salon front (a level, a menu).
  bool IsLeftForAnotherScreen() const;

  // Scene bindings.
  void OnLevelSkipped();
  void Delay();
  void StopPlay();

 private:
  void Subscribe(bool on);
  void RebuildClaimedTools();
  void ShowHub(bool shown);
  void KeepVipLevelOnlyWithVideo();
  void ScheduleCustomer();
  void ScheduleRegularCustomer();
  void ScheduleSpecialCustomer();
  void ShowSalonBadge();
  void ShowToolsBadge();
  void SpawnDelay();
  void VipSpawnDelay();

  void OnPlayClicked();
  void OnNailShapesClicked();
  void OnToolsClicked();
  void OnSalonClicked();
  void OnSettingsClicked();
  void OnCollectionClicked();
  void OnVipStarted();
  void OnVipSkipped();

  HubUi* hubUi() const;

  eng::Ref<GameFlow> mGameFlow;
  bool subscribed_ = false;
};
