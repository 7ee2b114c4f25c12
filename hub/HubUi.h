#pragma once
// The hub screen: the day caption, the level's place within the day with its pips, the progress
// towards the next nail shape or powder, the customer's request bubble and the VIP and
// layered-nail offers. The salon, tools, collection and settings buttons wait until the
// customer has sat down.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class CharacterHandler;

class HubUi : public eng::ComponentOf<HubUi> {
 public:
  // The rewarded-video placement that starts a special customer's level.
  static constexpr const char* VIP_PLACEMENT = "mission_mfzs";
  // Where the request bubble and the next-unlock panel find their pictures (+ the value's name).
  static constexpr float SHOW_HT_DELAY = 1.0f;

  eng::Event<> OnVipStarted;
  eng::Event<> OnVipSkipped;

  eng::Ref<eng::Text> mDayText;
  eng::Ref<eng::Text> mCurrentLevelText;
  eng::Ref<eng::Text> mUnlockItemName;
  eng::Ref<eng::Text> mUnlockProgressPercentage;
  eng::Ref<eng::Image> mUnlockProgress_filler;
  eng::Ref<eng::GameObject> progress;            // the next-unlock panel
  eng::Ref<eng::GameObject> contentDayProgress;  // holds one pip per level of the day
  eng::Ref<eng::GameObject> pf_dayHand;          // pip template; first child is the done mark
  eng::Ref<eng::Image> img_nextNailToUnlock;
  eng::Ref<eng::Image> img_nextTinToUnlock;
  eng::Ref<eng::GameObject> customerRequest;  // bubble; child "backgrnd" holds "img_nail", "img_powder"
  eng::Ref<eng::GameObject> tapToStart;
  eng::Ref<eng::GameObject> btn_play;  // hidden while a special customer's offer is up
  eng::Ref<eng::GameObject> btn_rvVIP;
  eng::Ref<eng::GameObject> btn_skipVIP;
  eng::Ref<eng::GameObject> vipHead;
  eng::Ref<eng::GameObject> vipMessage;
  eng::Ref<eng::GameObject> btn_rvLayeredNail;
  eng::Ref<eng::GameObject> btn_skipLayeredNail;
  eng::Ref<eng::GameObject> layeredNailHead;
  eng::Ref<eng::GameObject> layeredNailMessage;
  eng::Ref<eng::GameObject> btn_salon;
  eng::Ref<eng::GameObject> btn_tools;
  eng::Ref<eng::GameObject> btn_collection;
  eng::Ref<eng::GameObject> btn_settings;
  eng::Ref<CharacterHandler> characterHandler;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Button handlers.
  void OnVipClicked();
  void OnVipSkipClicked();
  void OnPlayerClicked();
  // A developer's shortcut: one level further.
  void SimulateProgress();

  // The customer has reached the chair.
  void PlayerEntered();
  void OnCurrentLevelChanged();
  void UpdateDayText();
  void UpdateUnlockProgress();
  void UpdateCurrentLevelText();
  void SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view award_name);

 private:
  void Reward();
  void ShowHT();
  void HideOffers();
  void ShowMenuButtons(bool shown);
  void ShowRequest();
  void ShowSpecialOffer();
  bool OfferShown() const;
  void ShowPicture(eng::Image* image, const std::string& path);
  const std::string& DayFormat();

  // The day label's first text is the format of every later one ("Day {0}").
  std::string mDayFormat;
  bool subscribed_ = false;
};
