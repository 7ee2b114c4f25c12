#include "content/meta/ToolsScreenBuilder.h"

#include <string>

#include "content/meta/MetaScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MetaScreenNames.h"
#include "meta/ToolsUi.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

// Three cards side by side take 870 of the page's 1000 units, which leaves 130 for gaps and
// margins.
const glm::vec2 kEntrySize{290, 330};
const ui::Place kPagePlace{kTop, {1000, 1080}, {0, -1070}};

// One tool: a touchable card with the equipped mark first (stickers find it there, the others
// by its name "equiped"), the icon, the hidden id, the lock text and the claim button.
eng::GameObject* EntryTemplate(eng::GameObject* root, const std::string& name) {
  eng::Image* card = ui::Panel(root, name, {kCenter, kEntrySize, {0, 0}}, meta_ui::kEntryCard, 40.0f);
  eng::GameObject* e = card->gameObject();
  e->AddComponent<eng::Button>();
  eng::Image* mark = ui::Panel(e, tools_screen::kEquippedMark, {kCenter, kEntrySize, {0, 0}}, meta_ui::kEquipGreen, 40.0f);
  mark->raycastTarget = false;
  ui::Panel(mark->gameObject(), "Inner", {kCenter, kEntrySize - glm::vec2(20, 20), {0, 0}}, meta_ui::kEntryCard, 32.0f)
      ->raycastTarget = false;
  eng::Image* tag = ui::Panel(mark->gameObject(), "Tag", {kBottom, {230, 64}, {0, 44}}, meta_ui::kEquipGreen, 32.0f);
  tag->raycastTarget = false;
  ui::LocalizedLabel(tag->gameObject(), "Label", "tools_equipped", 36, kWhite, {kCenter, {210, 56}, {0, 0}}, true);
  eng::Image* img = ui::Panel(e, menu_screens::kEntryPicture, {kCenter, {200, 200}, {0, 30}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  ui::Label(e, menu_screens::kEntryId, "", 20, kPlum, {kTop, {100, 30}, {0, -20}})->gameObject()->SetActive(false);
  ui::Label(e, menu_screens::kEntryText, "", 34, kLavender, {kBottom, {250, 50}, {0, 44}})->gameObject()->SetActive(false);
  ui::Button(e, tools_screen::kClaimButton, "▶", {kBottom, {160, 60}, {0, 44}}, kMint, false, 34)->gameObject()->SetActive(false);
  e->SetActive(false);
  return e;
}

// Carries what one tab built over to the wiring in BuildToolsScreen; nothing keeps it afterwards.
struct Tab {
  meta_ui::TabHead head;
  meta_ui::GridPage page;
  eng::GameObject* progress = nullptr;
};

Tab BuildTab(eng::GameObject* root, const std::string& kind, const char* tabName, const std::string& key, int index) {
  Tab t;
  t.head = meta_ui::BuildTabHead(root, tabName, key, index, 3, -320);
  t.page = meta_ui::BuildGridPage(root, "panel_" + kind, kPagePlace, kEntrySize, {25, 25}, 3);
  t.progress = meta_ui::BuildProgressBlock(root, "progress_" + kind, "tools_available", {kTop, {900, 110}, {0, -455}});
  return t;
}

}  // namespace

ToolsScreen BuildToolsScreen(eng::GameObject* canvas) {
  meta_ui::Sheet sheet = meta_ui::BuildSheet(canvas, tools_screen::kScreen, "hub_tools");
  ToolsScreen s;
  s.root = sheet.root;
  const Tab filer = BuildTab(s.root, "filer", tools_screen::kFilerTab, "tools_filers", 0);
  const Tab sticker = BuildTab(s.root, "sticker", tools_screen::kStickerTab, "tools_stickers", 1);
  const Tab machine = BuildTab(s.root, "machine", tools_screen::kMachineTab, "tools_machines", 2);

  // The templates stay switched off where the screen's own lists are built from them.
  eng::GameObject* templates = s.root->CreateChild("Templates");
  templates->SetActive(false);
  ToolsUi& ui = *s.root->AddComponent<ToolsUi>();
  ui.pf_filer = EntryTemplate(templates, "pf_filer");
  ui.pf_sticker = EntryTemplate(templates, "pf_sticker");
  ui.pf_machine = EntryTemplate(templates, "pf_machine");
  ui.panel_filer = filer.page.page;
  ui.panel_sticker = sticker.page.page;
  ui.panel_machine = machine.page.page;
  ui.content_filer = filer.page.content;
  ui.content_sticker = sticker.page.content;
  ui.content_machine = machine.page.content;
  ui.filerTab_active = filer.head.active;
  ui.stickerTab_active = sticker.head.active;
  ui.machineTab_active = machine.head.active;
  ui.progress_filer = filer.progress;
  ui.progress_sticker = sticker.progress;
  ui.progress_machine = machine.progress;
  filer.head.button->onClick.Add(&ui, &ToolsUi::FilerTab);
  sticker.head.button->onClick.Add(&ui, &ToolsUi::StickerTab);
  machine.head.button->onClick.Add(&ui, &ToolsUi::machineTab);

  ui.moreGameBtn = ui::Button(s.root, "MoreGamesButton", "tools_more_games", {{1.0f, 0.0f}, {240, 120}, {-150, 170}},
                              kLavender, true, 40);
  ui.moreGameBtn->onClick.Add(&ui, &ToolsUi::OnClickMoreGame);
  ui.moreGameBtn->gameObject()->SetActive(false);
  sheet.back->onClick.Add(&ui, &ToolsUi::OnBackButtonClicked);
  s.ui = &ui;
  return s;
}
