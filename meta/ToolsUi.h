#pragma once
// The tools screen: one tab each for filers, stickers and machines, every tool with its icon,
// the equipped mark on the chosen one and a progress block of how many are available. Touching
// a tool equips it (saved in the player's progress). In the test channels every tool is claimed
// and the last of each kind equipped when the screen is built; in the "oppo" channel a
// more-games button shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}

class ToolsUi : public eng::ComponentOf<ToolsUi> {
 public:
  static constexpr const char* ClaimFilerLocation = "claimFiler";
  static constexpr const char* StickerClaimLocation = "stickerClaim";
  static constexpr const char* ClaimMachineLocation = "claimMachine";
  static constexpr const char* FILER_ICON_PATH = "Prefab/Tools/FilerIcons/";
  static constexpr const char* STICKER_ICON_PATH = "Prefab/Tools/StickerIcons/";
  static constexpr const char* MACHINE_ICON_PATH = "Prefab/Tools/MachineIcons/";

  enum class Kind { Filer, Sticker, Machine };

  eng::Event<> OnBackClicked;
  eng::Event<> OnInteriorUpgradeClicked;  // offered to the screen's owner; nothing raises it

  std::vector<eng::Ref<eng::Button>> _button;  // video buttons on offer
  eng::Ref<eng::Button> moreGameBtn;
  eng::Ref<eng::GameObject> panel_filer;
  eng::Ref<eng::GameObject> panel_sticker;
  eng::Ref<eng::GameObject> panel_machine;
  // Entry templates: children "img", "id", "text", "btn_claim"; the equipped mark is the child
  // "equiped" (filers, machines) or the first child (stickers).
  eng::Ref<eng::GameObject> pf_filer;
  eng::Ref<eng::GameObject> pf_sticker;
  eng::Ref<eng::GameObject> pf_machine;
  eng::Ref<eng::GameObject> content_filer;
  eng::Ref<eng::GameObject> content_sticker;
  eng::Ref<eng::GameObject> content_machine;
  eng::Ref<eng::GameObject> filerTab_active;
  eng::Ref<eng::GameObject> stickerTab_active;
  eng::Ref<eng::GameObject> machineTab_active;
  // Children "text" (count/total) and "progress" (filled image).
  eng::Ref<eng::GameObject> progress_filer;
  eng::Ref<eng::GameObject> progress_sticker;
  eng::Ref<eng::GameObject> progress_machine;

  int filer_progress = 0;
  int sticker_progress = 0;
  int machine_progress = 0;
  bool isFilerImpressionSent = false;
  bool isStickerImpressionSent = false;
  bool isMachineImpressionSent = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Tab heads.
  void FilerTab();
  void StickerTab();
  void machineTab();
  // An entry's button, with the entry's id text.
  void EquipeFiler(std::string_view id);
  void EquipeSticker(std::string_view id);
  void EquipeMachine(std::string_view id);
  void OnClickMoreGame();
  void OnBackButtonClicked() { OnBackClicked(); }
  void ToggleRewardedAdButton(bool isReady);
  void UpdateView() {}

  void UpdateFiler();
  void UpdateSticker();
  void UpdateMachine();

  // An entry's id text as a tool id (1-based); none when it is not a number of 16 bits.
  static std::optional<std::int16_t> ParseId(std::string_view id);

 private:
  struct KindView {
    Kind kind;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::GameObject> pf;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> tabActive;
    eng::Ref<eng::GameObject> progress;
    int* count;
    bool* impression;
    int total;
    const char* iconPath;
    const char* prefsKey;
  };
  KindView View(Kind kind);
  void BuildList(Kind kind);
  void ClaimForTestChannel(Kind kind, int id);
  void OpenTab(Kind kind);
  void Refresh(Kind kind);
  void Equip(Kind kind, std::string_view idText);
};
