#pragma once
// The powdering screen: the customer's request bubble, the nail-shape panel and the powder panel
// (the requested item first and free, locked items with their unlock day and a try-with-a-video
// button, everything free on VIP levels), scoring of request matches, and the end message.
// Items are copies of the two templates; their parts are found by name: "id" (the enumeration
// name), "img", "Lock", "TryButton", "UnlockLabel".
#include <string>
#include <string_view>
#include <vector>

#include "preparation/StepEndMessage.h"
#include "progress/CustomerRequest.h"

namespace eng {
class Button;
class Image;
}  // namespace eng
class PlayPhasesControl;
class PowderStepHandler;

class PowderingUiHandler : public eng::ComponentOf<PowderingUiHandler, StepEndMessage> {
 public:
  static constexpr const char* kAdTitle = "buff_mfzs";

  PlayPhasesControl* _playPhasesControl = nullptr;
  PowderStepHandler* powderStepHandler = nullptr;
  eng::GameObject* contentPanel = nullptr;
  eng::GameObject* pf_powder = nullptr;
  eng::GameObject* nailShapeContentPanel = nullptr;
  eng::GameObject* pf_nailShape = nullptr;
  Powder selectedPowder = Powder::Peach;
  eng::GameObject* powderSelectionPanel = nullptr;
  eng::GameObject* nailSelectionPanel = nullptr;
  eng::GameObject* customerRequestPanel = nullptr;
  eng::GameObject* avoidTouchPanel = nullptr;
  CustomerRequest request;
  // The video buttons on screen.
  std::vector<eng::Button*> _button;

  void OnEnable() override;
  void OnDisable() override;

  void OpenNailPanel();
  void OpenPowderPanel();
  void SelectNail(std::string_view nail_name);
  void SelectPowder(std::string_view powder_name, bool glow);
  void TryLockedNail(std::string_view name);
  void TryLockedPowder(std::string_view name);
  void ToggleRewardedAdButton(bool isReady);
  void SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view award_name,
                          std::string_view location) const;
  // The unlock-day caption of a locked item, in the device language's form.
  static std::string UnlockDayLabel(const std::string& caption, int day);

  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void NormalLevel();
  void VipLevel();
  void ClearItems();
  void ShowRequest();
  eng::GameObject* NewItem(eng::GameObject* pf, eng::GameObject* container, const std::string& name,
                           const std::string& picture);
  void Lock(eng::GameObject* item, int unlockDay);
  void ShowRequestBubble(bool show);
  void CheckAds();
};
