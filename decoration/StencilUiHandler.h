#pragma once
// The decoration screen: the player picks how to decorate the customer's nail and is walked
// through it.
//   stencil path    pick a pattern, "next", pick a colour, one brush stroke, peel the stencil;
//   accessory path  pick a colour (or skip) and paint, then pick an accessory and drag it on;
//   free painting and marble painting start from their own buttons (see DecorationPathSlot);
//   layered-nail VIP levels hand over to the layered-nail starter at once.
// The stencil and accessory paths end the phase here; the others end it through their own steps.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "progress/CustomerRequest.h"
#include "progress/GameEnums.h"

namespace eng {
class Button;
class Sprite;
class Text;
}  // namespace eng
class PlayPhaseReports;
class StencilStepHandler;

class StencilUiHandler : public eng::ComponentOf<StencilUiHandler> {
 public:
  static constexpr int kColorEntries = 10;
  static constexpr float kMarbleSlotWithFreePainting = -625.0f;
  static constexpr const char* kBottleFolder = "Prefab/Stencil/BottleImages/";
  static constexpr const char* kVipBottleFolder = "Prefab/Stencil/VipBottleImages/";
  static constexpr const char* kNailMaskFolder = "Prefab/Textures/New/";
  static constexpr const char* kStencilMaskFolder = "Prefab/Stencil/PaintableArea/";

  // Raised on layered-nail VIP levels: the layered-nail starter opens its painting.
  static inline eng::Event<> OpenLayeredNailRequested;

  PlayPhaseReports* _playPhasesControl = nullptr;
  StencilStepHandler* _stencilStepHandler = nullptr;
  eng::GameObject* panel_choices = nullptr;
  eng::GameObject* panel_pattern = nullptr;
  eng::GameObject* pattern_content = nullptr;
  eng::GameObject* panel_color = nullptr;
  eng::GameObject* color_content = nullptr;
  eng::GameObject* panel_accessory = nullptr;
  eng::GameObject* panel_accessory_vip = nullptr;
  eng::GameObject* content_normalAccessories = nullptr;
  eng::GameObject* content_vipAccessories = nullptr;
  eng::GameObject* tab1 = nullptr;
  eng::GameObject* tab2 = nullptr;
  // The colour list's heading, shown where the tabs are not (the jewel path has no patterns).
  eng::GameObject* colorTitle = nullptr;
  eng::GameObject* pf_pattern = nullptr;
  std::vector<std::shared_ptr<eng::Sprite>> pattern_sprites;
  std::vector<std::shared_ptr<eng::Sprite>> VIP_pattern_sprites;
  std::vector<std::shared_ptr<eng::Sprite>> normal_accessoriesIcon;
  std::vector<std::shared_ptr<eng::Sprite>> vip_accessoriesIcon;
  StencilColor selectedColor = StencilColor::White;
  VipStencilColor vipSelectedColor = VipStencilColor::BlueTeal;
  int selectedColorIndex = 0;
  int selectedStencilIndex = 0;
  CustomerRequest request;
  eng::GameObject* customerRequestPanel = nullptr;
  eng::GameObject* btn_next = nullptr;
  eng::GameObject* ftue_accessories = nullptr;
  // The words under the stencil's hint finger: the brush's stroke, then the peel.
  eng::GameObject* stencilBrushHint = nullptr;
  eng::GameObject* stencilPeelHint = nullptr;
  eng::Button* btn_stencil = nullptr;
  eng::Button* btn_accessories = nullptr;
  eng::Button* btn_freePainting = nullptr;
  eng::Button* btn_marblePaint = nullptr;
  eng::GameObject* freePaintingSlot = nullptr;
  eng::GameObject* marblePaintSlot = nullptr;
  eng::GameObject* layeredNailStartButton = nullptr;
  // The stroke's bar: shown while the brush is in.
  eng::GameObject* progressBar = nullptr;
  std::vector<int> randomOption;
  std::vector<eng::Button*> _button;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowStencilPanel();
  void ShowAccessoryPanel();
  void ChangeTab(int tab_id);
  void SelectPattern(const std::string& txt_id);
  void GoToPickColor();
  void SelectColor(const std::string& txt_id);
  void SelectAccessories(const std::string& txt_id);
  void SelectVipAccessories(const std::string& txt_id);
  void ShowVipPatterns();
  void GetStencilIn(int index);
  void ToggleRewardedAdButton(bool isReady);

  void OnPaintingDone();
  void OnAccessoryPlaced();
  void OnDisableFTUE();

  // The frame around the pattern, colour and accessory lists.
  eng::GameObject* choiceFrame() const;

  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OpenAccessoryPanel();
  void ShowTabs(bool shown);
  void GetAccessoryPanel();
  void ShowColors();
  void ShowPatterns();
  void FillPatterns(const std::vector<std::shared_ptr<eng::Sprite>>& sprites);
  void RandomizeAccessories();
  void ShuffleAccessoryList(eng::GameObject* content, const std::vector<std::shared_ptr<eng::Sprite>>& icons);
  void GetBrushIn();
  void PaintNailColorLayer();
  void HandleAccessoryButton();
  void HandleFreePaintingButton();
  void LayOutPathSlots();
  void DelayEnd();
  void SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view awardName,
                          std::string_view location) const;
  int DrawUnused(int minInclusive, int maxInclusive);
  void SetColorEntry(int entry, int id, const std::string& picture);
};
