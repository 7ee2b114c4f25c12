#pragma once
// The salon upgrades screen: per track (interior, walls, floor) its level and name, a buy button
// with the price, a free upgrade for a rewarded video when the coins are short (once per track
// until the next level or day), a bouncing arrow over what can be bought, and the back or
// start-new-day button. Raises the buttons' events for SalonState, which does the upgrading.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class SalonUi : public eng::ComponentOf<SalonUi> {
 public:
  static constexpr const char* InteriorUpgradeLocation = "interiorUpgrade";
  static constexpr const char* WallUpgradeLocation = "wallUpgrade";
  static constexpr const char* FloorUpgradeLocation = "floorUpgrade";
  // The rewarded-video placement of a free upgrade.
  static constexpr const char* LEVEL_UP_PLACEMENT = "level_up_mfzs";
  // Localisation key of the start-new-day button's day label; {0} is the day.
  static constexpr const char* DAY_FORMAT_KEY = "salon_day";
  // Localisation keys of the reasons a free upgrade is not on offer.
  static constexpr const char* FREE_USED_KEY = "salon_free_used";
  static constexpr const char* FREE_NO_VIDEO_KEY = "salon_free_no_video";
  static constexpr int INTERIOR_MAX_LEVEL = 6;
  static constexpr int WALL_MAX_LEVEL = 5;
  static constexpr int FLOOR_MAX_LEVEL = 5;

  eng::Event<> OnInteriorUpgradeClicked;
  eng::Event<> OnWallUpgradeClicked;
  eng::Event<> OnFloorUpgradeClicked;
  eng::Event<> OnInteriorUpgradeRewarded;
  eng::Event<> OnWallUpgradeRewarded;
  eng::Event<> OnFloorUpgradeRewarded;
  eng::Event<> OnBackClicked;

  std::vector<eng::Button*> _button;  // the video buttons offered now
  eng::GameObject* btn_startNewDay = nullptr;  // child "Day": the day label
  eng::GameObject* btn_back = nullptr;
  // Buy buttons: first child "btn" holds the price, child "Max" (when there) marks a finished
  // track; the parent carries the tinted image.
  eng::Button* btn_buyInterior = nullptr;
  eng::Button* btn_buyWall = nullptr;
  eng::Button* btn_buyFloor = nullptr;
  // Video buttons; the parent carries the tinted image.
  eng::Button* btn_watchAdInterior = nullptr;
  eng::Button* btn_watchAdWall = nullptr;
  eng::Button* btn_watchAdFloor = nullptr;
  eng::Text* mInteriorLevel = nullptr;
  eng::Text* mWallLevel = nullptr;
  eng::Text* mFloorLevel = nullptr;
  eng::Text* mInteriorName = nullptr;
  eng::Text* mWallName = nullptr;
  eng::Text* mFloorName = nullptr;
  eng::GameObject* bouncingArrowInterior = nullptr;
  eng::GameObject* bouncingArrowWall = nullptr;
  eng::GameObject* bouncingArrowFloor = nullptr;
  // Under each video button: why a free upgrade is not on offer (used already, no video ready).
  eng::Text* txt_freeReasonInterior = nullptr;
  eng::Text* txt_freeReasonWall = nullptr;
  eng::Text* txt_freeReasonFloor = nullptr;

  bool isInteriorRewardImpression = false;
  bool isWallRewardImpression = false;
  bool isFloorRewardImpression = false;
  bool isInteriorRewardSeen = false;
  bool isWallRewardSeen = false;
  bool isFloorRewardSeen = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  // Button bindings.
  void OnInteriorClicked() { OnInteriorUpgradeClicked(); }
  void OnWallClicked() { OnWallUpgradeClicked(); }
  void OnFloorClicked() { OnFloorUpgradeClicked(); }
  void OnBackButtonClicked() { OnBackClicked(); }
  void WatchAdForInterior();
  void WatchAdForWall();
  void WatchAdForFloor();

  void UpdateView();
  void LevelChanged();
  void ToggleRewardedAdButton(bool isReady);
  void SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view award_name,
                          std::string_view location);

 private:
  // One upgrade track as the screen shows it.
  struct Track {
    int index;
    eng::Button* buy;
    eng::Button* watchAd;
    eng::Text* level;
    eng::Text* name;
    eng::GameObject* arrow;
    bool* impression;
    bool* seen;
    eng::Event<>* rewarded;
    const char* location;
    int current;
    int maxLevel;
    int price;
    eng::Text* reason = nullptr;
  };
  Track TrackOf(int index);
  void RefreshTrack(Track& t, int currency);
  void ShowFinishedTrack(Track& t);
  void WatchAdFor(int index);
  // Shows the reason under the track's video button in the player's language; nullptr hides it.
  static void ShowFreeReason(const Track& t, const char* key);
  void SetDayLabel();
  void StartArrows();
  static std::string TrackName(int index, int position);
  // The localisation key of that value's name as the player reads it ("salon_interior_a").
  static std::string TrackNameKey(int index, int position);
};
