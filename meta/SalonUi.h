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

  std::vector<eng::Ref<eng::Button>> _button;  // the video buttons offered now
  eng::Ref<eng::GameObject> btn_startNewDay;  // child "Day": the day label
  eng::Ref<eng::GameObject> btn_back;
  // Buy buttons: first child "btn" holds the price, child "Max" (when there) marks a finished
  // track; the parent carries the tinted image.
  eng::Ref<eng::Button> btn_buyInterior;
  eng::Ref<eng::Button> btn_buyWall;
  eng::Ref<eng::Button> btn_buyFloor;
  // Video buttons; the parent carries the tinted image.
  eng::Ref<eng::Button> btn_watchAdInterior;
  eng::Ref<eng::Button> btn_watchAdWall;
  eng::Ref<eng::Button> btn_watchAdFloor;
  eng::Ref<eng::Text> mInteriorLevel;
  eng::Ref<eng::Text> mWallLevel;
  eng::Ref<eng::Text> mFloorLevel;
  eng::Ref<eng::Text> mInteriorName;
  eng::Ref<eng::Text> mWallName;
  eng::Ref<eng::Text> mFloorName;
  eng::Ref<eng::GameObject> bouncingArrowInterior;
  eng::Ref<eng::GameObject> bouncingArrowWall;
  eng::Ref<eng::GameObject> bouncingArrowFloor;
  // Under each video button: why a free upgrade is not on offer (used already, no video ready).
  eng::Ref<eng::Text> txt_freeReasonInterior;
  eng::Ref<eng::Text> txt_freeReasonWall;
  eng::Ref<eng::Text> txt_freeReasonFloor;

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
    eng::Ref<eng::Button> buy;
    eng::Ref<eng::Button> watchAd;
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::GameObject> arrow;
    bool* impression;
    bool* seen;
    eng::Event<>* rewarded;
    const char* location;
    int current;
    int maxLevel;
    int price;
    eng::Ref<eng::Text> reason;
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
