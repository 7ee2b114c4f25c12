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

  eng::Ref<PlayPhaseReports> _playPhasesControl;
  eng::Ref<StencilStepHandler> _stencilStepHandler;
  eng::Ref<eng::GameObject> panel_choices;
  eng::Ref<eng::GameObject> panel_pattern;
  eng::Ref<eng::GameObject> pattern_content;
  eng::Ref<eng::GameObject> panel_color;
  eng::Ref<eng::GameObject> color_content;
  eng::Ref<eng::GameObject> panel_accessory;
  eng::Ref<eng::GameObject> panel_accessory_vip;
  eng::Ref<eng::GameObject> content_normalAccessories;
  eng::Ref<eng::GameObject> content_vipAccessories;
  eng::Ref<eng::GameObject> tab1;
  eng::Ref<eng::GameObject> tab2;
  // The colour list's heading, shown where the tabs are not (the jewel path has no patterns).
  eng::Ref<eng::GameObject> colorTitle;
  eng::Ref<eng::GameObject> pf_pattern;
  std::vector<std::shared_ptr<eng::Sprite>> pattern_sprites;
  std::vector<std::shared_ptr<eng::Sprite>> VIP_pattern_sprites;
  std::vector<std::shared_ptr<eng::Sprite>> normal_accessoriesIcon;
  std::vector<std::shared_ptr<eng::Sprite>> vip_accessoriesIcon;
  StencilColor selectedColor = StencilColor::White;
  VipStencilColor vipSelectedColor = VipStencilColor::BlueTeal;
  int selectedColorIndex = 0;
  int selectedStencilIndex = 0;
  CustomerRequest request;
  eng::Ref<eng::GameObject> customerRequestPanel;
  eng::Ref<eng::GameObject> btn_next;
  eng::Ref<eng::GameObject> ftue_accessories;
  // The words under the stencil's hint finger: the brush's stroke, then the peel.
  eng::Ref<eng::GameObject> stencilBrushHint;
  eng::Ref<eng::GameObject> stencilPeelHint;
  eng::Ref<eng::Button> btn_stencil;
  eng::Ref<eng::Button> btn_accessories;
  eng::Ref<eng::Button> btn_freePainting;
  eng::Ref<eng::Button> btn_marblePaint;
  eng::Ref<eng::GameObject> freePaintingSlot;
  eng::Ref<eng::GameObject> marblePaintSlot;
  eng::Ref<eng::GameObject> layeredNailStartButton;
  // The stroke's bar: shown while the brush is in.
  eng::Ref<eng::GameObject> progressBar;
  std::vector<int> randomOption;
  std::vector<eng::Ref<eng::Button>> _button;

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
