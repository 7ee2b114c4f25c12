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

  eng::Text* mDayText = nullptr;
  eng::Text* mCurrentLevelText = nullptr;
  eng::Text* mUnlockItemName = nullptr;
  eng::Text* mUnlockProgressPercentage = nullptr;
  eng::Image* mUnlockProgress_filler = nullptr;
  eng::GameObject* progress = nullptr;            // the next-unlock panel
  eng::GameObject* contentDayProgress = nullptr;  // holds one pip per level of the day
  eng::GameObject* pf_dayHand = nullptr;          // pip template; first child is the done mark
  eng::Image* img_nextNailToUnlock = nullptr;
  eng::Image* img_nextTinToUnlock = nullptr;
  eng::GameObject* customerRequest = nullptr;  // bubble; child "backgrnd" holds "img_nail", "img_powder"
  eng::GameObject* tapToStart = nullptr;
  eng::GameObject* btn_play = nullptr;  // hidden while a special customer's offer is up
  eng::GameObject* btn_rvVIP = nullptr;
  eng::GameObject* btn_skipVIP = nullptr;
  eng::GameObject* vipHead = nullptr;
  eng::GameObject* vipMessage = nullptr;
  eng::GameObject* btn_rvLayeredNail = nullptr;
  eng::GameObject* btn_skipLayeredNail = nullptr;
  eng::GameObject* layeredNailHead = nullptr;
  eng::GameObject* layeredNailMessage = nullptr;
  eng::GameObject* btn_salon = nullptr;
  eng::GameObject* btn_tools = nullptr;
  eng::GameObject* btn_collection = nullptr;
  eng::GameObject* btn_settings = nullptr;
  CharacterHandler* characterHandler = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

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
