#pragma once
// The powdering screen: the customer's request bubble, the nail-shape panel and the powder panel
// (the requested item first and free, locked items with their unlock day and a try-with-a-video
// button, everything free on VIP levels), the glow tab and the glowing twins of six powders,
// scoring of request matches, and the end message.
// Items are copies of the two templates; their parts are found by name: "id" (the enumeration
// name), "img", "Lock", "TryButton", "UnlockLabel" and the glow halo "GlowMarker". An item that
// stands for a glowing powder has its halo shown, renamed "GLOW_RV" and moved to the first place
// (it draws behind the picture).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "preparation/StepEndMessage.h"
#include "progress/CustomerRequest.h"

namespace eng {
class Button;
class Image;
}  // namespace eng
class PlayPhaseReports;
class PowderStepHandler;

class PowderingUiHandler : public eng::ComponentOf<PowderingUiHandler, StepEndMessage> {
 public:
  static constexpr const char* kAdTitle = "buff_mfzs";
  static constexpr const char* kGlowMarker = "GlowMarker";
  static constexpr const char* kGlowName = "GLOW_RV";
  // The powders that also come in a glowing form.
  static constexpr Powder kGlowPowders[] = {Powder::Lavender,      Powder::Copper_Glitter, Powder::Pink_Ombre,
                                            Powder::Classic_White, Powder::Astral_Pink,    Powder::Beach_Vibe};
  static bool IsGlowPowder(std::string_view name);
  // The item stands for a glowing powder: its first part is the renamed halo.
  static bool IsGlowItem(const eng::GameObject* item);

  eng::Ref<PlayPhaseReports> _playPhasesControl;
  eng::Ref<PowderStepHandler> powderStepHandler;
  eng::Ref<eng::GameObject> contentPanel;
  eng::Ref<eng::GameObject> pf_powder;
  eng::Ref<eng::GameObject> nailShapeContentPanel;
  eng::Ref<eng::GameObject> pf_nailShape;
  Powder selectedPowder = Powder::Peach;
  eng::Ref<eng::GameObject> powderSelectionPanel;
  eng::Ref<eng::GameObject> nailSelectionPanel;
  eng::Ref<eng::GameObject> customerRequestPanel;
  eng::Ref<eng::GameObject> avoidTouchPanel;
  CustomerRequest request;
  // The video buttons on screen (try buttons and the glow tab button).
  std::vector<eng::Ref<eng::Button>> _button;
  // The container of powder items the tab switch walks.
  eng::Ref<eng::GameObject> GlowNailContainer;
  eng::Color NormalActive_col{1.0f}, NormalDeactive_col{1.0f}, GlowActiv_col{1.0f}, GlowDeactive_col{1.0f};
  eng::Color NormalPanle_col{1.0f}, GlowPanle_col{1.0f};
  eng::Ref<eng::Button> glow_btn;
  eng::Ref<eng::Button> normal_btn;
  eng::Ref<eng::Image> PowderPanle_img;
  eng::Ref<eng::GameObject> buttonContainer;
  bool glowtab = false;
  bool GlowTabRvWatched = false;
  // Names of the powders that were locked when the glow tab opened, to lock them again.
  std::vector<std::string> glowpowderUnlock;

  void OnEnable() override;
  void OnDisable() override;

  void OpenNailPanel();
  void OpenPowderPanel();
  void SelectNail(std::string_view nail_name);
  void SelectPowder(std::string_view powder_name, bool glow);
  void TryLockedNail(std::string_view name);
  // `glowItem`: the try button belongs to a glowing twin.
  void TryLockedPowder(std::string_view name, bool glowItem = false);
  void TryGlowLockedPowder(std::string_view name);
  // 0: the normal tab; any other value: the glow tab, after a video.
  void ChangePowderTab(int i);
  // The glow tab through the analytics layer's rewarded video.
  void GetGlowPowderTab();
  // A random glowing powder.
  void OnGlowPowderButton();
  void ToggleRewardedAdButton(bool isReady);
  void SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view award_name,
                          std::string_view location) const;
  // The unlock-day caption of a locked item, in the device language's form.
  static std::string UnlockDayLabel(const std::string& caption, int day);


 private:
  void NormalLevel();
  void VipLevel();
  void ShowNormalTab();
  void ShowGlowTab();
  void OnGlowingtabEnable();
  void OnGlowingtabDisable();
  void ResetGlowBadge();
  // Shows the item's halo under the name "GLOW_RV": the item now stands for the glowing powder.
  static void MakeGlowTwin(eng::GameObject* item);
  static void MoveMarkerFirst(eng::GameObject* item);
  void ShowLocked(eng::GameObject* item, bool locked);
  void ClearItems();
  void ShowRequest();
  eng::GameObject* NewItem(eng::GameObject* pf, eng::GameObject* container, const std::string& name,
                           const std::string& picture);
  void Lock(eng::GameObject* item, int unlockDay);
  void ShowRequestBubble(bool show);
  void CheckAds();
};
