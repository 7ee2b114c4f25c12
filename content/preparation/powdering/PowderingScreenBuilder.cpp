#include "content/preparation/powdering/PowderingScreenBuilder.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/PlayScreenNames.h"
#include "preparation/PowderingUiHandler.h"
#include "preparation/PreparationNames.h"

namespace powdering_screen {
namespace {

using namespace ui::palette;
using namespace ui::anchor;
// Shared by the item templates and the grid cells, so an item fills its cell exactly.
const glm::vec2 kItemSize{132.0f, 150.0f};
// The glow set's look: a warm halo, a candle-lit panel (the title stays readable) and its tab.
const eng::Color kGlowHalo = eng::mathf::Rgb(255, 236, 120, 210);
const eng::Color kGlowPanel = eng::mathf::Rgb(255, 232, 190, 240);
const eng::Color kGlowTab = eng::mathf::Rgb(255, 208, 90);
const eng::Color kTabIdle = eng::mathf::Rgb(214, 200, 222);

// The tab bar over the powder panel: classic powders and, after a video, the glowing ones.
void TabBar(PowderingUiHandler* ui, eng::GameObject* card) {
  auto* bar = card->CreateChild("TabBar");
  ui::Rect(bar, {kTop, {520, 70}, {0, 52}});
  ui->normal_btn = ui::Button(bar, "NormalTab", "powder_tab_normal", {kLeft, {250, 66}, {125, 0}}, kWhite, true, 34);
  ui->glow_btn = ui::Button(bar, powdering_step::kGlowTab, "powder_tab_glow", {kRight, {250, 66}, {-125, 0}}, kWhite, true, 34);
  ui::Label(ui->glow_btn->gameObject(), "Video", "▶", 26, kPlum, {kRight, {40, 40}, {-26, 0}});
  ui->normal_btn->onClick.Add(ui, [ui] { ui->ChangePowderTab(0); });
  ui->glow_btn->onClick.Add(ui, [ui] { ui->ChangePowderTab(1); });
  ui->NormalActive_col = kPink;
  ui->NormalDeactive_col = kTabIdle;
  ui->GlowActiv_col = kGlowTab;
  ui->GlowDeactive_col = kTabIdle;
  ui->NormalPanle_col = kCard;
  ui->GlowPanle_col = kGlowPanel;
  ui->buttonContainer = bar;
  bar->SetActive(false);
}

// One choice: the picture, the hidden name, a lock, the unlock day and a try button.
eng::GameObject* ItemTemplate(eng::GameObject* parent, const char* name) {
  eng::Button* item = ui::Button(parent, name, "", {kCenter, kItemSize, {}}, kWhite);
  eng::GameObject* obj = item->gameObject();
  eng::Image* img = ui::Panel(obj, "img", {kCenter, {112, 112}, {0, 8}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  eng::Text* id = ui::Label(obj, "id", "", 18, kPlum, {kBottom, {128, 24}, {0, 14}});
  id->gameObject()->SetActive(false);
  eng::Image* lock = ui::Panel(obj, "Lock", {kCenter, kItemSize, {}}, kDim, 24.0f);
  lock->raycastTarget = false;
  eng::Text* day = ui::Label(obj, "UnlockLabel", "", 24, kWhite, {kTop, {128, 60}, {0, -34}}, true);
  day->alignment = eng::TextAnchor::MiddleCenter;
  ui::Button(obj, powdering_step::kTryButton, "▶", {kBottom, {96, 52}, {0, 30}}, kMint, false, 34)->repeatGuard =
      eng::Button::kDoubleClickGuard;  // a locked item is tried for one video per press
  // The halo of a glowing powder: shown (and moved behind the picture) on glowing items.
  eng::Image* halo = ui::Circle(obj, PowderingUiHandler::kGlowMarker, {kCenter, {128, 128}, {0, 8}}, kGlowHalo);
  halo->raycastTarget = false;
  halo->gameObject()->SetActive(false);
  obj->SetActive(false);
  return obj;
}

eng::GameObject* ChoicePanel(eng::GameObject* panel, const char* name, const char* titleKey, glm::vec2 size,
                             eng::Ref<eng::GameObject>* content) {
  eng::Image* card = ui::Panel(panel, name, {kBottom, size, {0, 360 + size.y * 0.5f}}, kCard, 48.0f);
  ui::LocalizedLabel(card->gameObject(), "Title", titleKey, 44, kPlum, {kTop, {size.x - 40, 60}, {0, -40}}, true)
      ->alignment = eng::TextAnchor::MiddleCenter;
  *content = card->gameObject()->CreateChild(powdering_step::kChoiceContent);
  ui::Rect(*content, {kCenter, {size.x - 40, size.y - 90}, {0, -30}});
  auto* grid = (*content)->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = kItemSize;
  grid->spacing = {8.0f, 10.0f};
  grid->childAlignment = eng::TextAnchor::MiddleCenter;
  card->gameObject()->SetActive(false);
  return card->gameObject();
}

}  // namespace

PowderingUiHandler* Build(eng::GameObject* panel) {
  auto* ui = panel->AddComponent<PowderingUiHandler>();
  eng::Transform* end = panel->transform().Find(play_screen::kEndMessage);
  ui->endMessage = end ? end->gameObject() : nullptr;

  // Holds touches off the nail until the bead is laid.
  eng::Image* blocker = ui::Panel(panel, powdering_step::kAvoidTouch, {kCenter, {1080, 1920}, {}}, eng::Color(0.0f), 0.0f);
  blocker->transform().SetAsFirstSibling();
  ui->avoidTouchPanel = blocker->gameObject();

  eng::Image* bubble = ui::Panel(panel, "CustomerRequest", {kTop, {250, 250}, {330, -470}}, kCard, 125.0f);
  bubble->raycastTarget = false;
  for (const char* name : {"img_nail", "img_powder"}) {
    eng::Image* img = ui::Panel(bubble->gameObject(), name, {kCenter, {170, 170}, {}}, kWhite, 0.0f);
    img->preserveAspect = true;
    img->raycastTarget = false;
  }
  // Shown under the name "GLOW_RV" when the customer asks for a glowing powder.
  eng::Image* badge = ui::Circle(bubble->gameObject(), "GlowBadge", {kTopRight, {64, 64}, {-30, -30}}, kGlowTab);
  badge->raycastTarget = false;
  ui::Label(badge->gameObject(), "Star", "★", 40, kWhite, {kCenter, {64, 64}, {}})->alignment = eng::TextAnchor::MiddleCenter;
  badge->gameObject()->SetActive(false);
  bubble->gameObject()->SetActive(false);
  ui->customerRequestPanel = bubble->gameObject();

  ui->nailSelectionPanel = ChoicePanel(panel, powdering_step::kNailChoice, "powder_pick_shape", {1020, 270}, &ui->nailShapeContentPanel);
  ui->powderSelectionPanel = ChoicePanel(panel, powdering_step::kPowderChoice, "powder_pick_powder", {1020, 430}, &ui->contentPanel);
  ui->GlowNailContainer = ui->contentPanel;
  ui->PowderPanle_img = ui->powderSelectionPanel->GetComponent<eng::Image>();
  TabBar(ui, ui->powderSelectionPanel);
  ui->pf_nailShape = ItemTemplate(panel, "NailShapeItem");
  ui->pf_powder = ItemTemplate(panel, "PowderItem");
  return ui;
}

}  // namespace powdering_screen
