#include "content/meta/CollectionScreenBuilder.h"

#include <string>

#include "content/meta/MetaScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CollectionUi.h"
#include "meta/MetaScreenNames.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

const glm::vec2 kSnapSize{440, 520};
const glm::vec2 kItemSize{290, 320};
// The three pages share this place and cover one another, so one at a time should be active. Their
// content is 40 narrower, 960, which holds two snapshots (2 * 440 + 30 = 910) or three items (3 *
// 290 + 2 * 25 = 920) in a row; redo these sums when a cell size changes.
const ui::Place kPagePlace{kTop, {1000, 1080}, {0, -1070}};
const eng::Color kSnapBackdrop = eng::mathf::Rgb(246, 220, 236);
const eng::Color kHeart = eng::mathf::Rgb(240, 90, 130);

eng::GameObject* SnapTemplate(eng::GameObject* templates) {
  eng::Image* card = ui::Panel(templates, "pf_snaps", {kCenter, kSnapSize, {0, 0}}, meta_ui::kEntryCard, 40.0f);
  card->raycastTarget = false;
  eng::GameObject* e = card->gameObject();
  eng::Image* img = ui::Panel(e, menu_screens::kEntryPicture, {kTop, {400, 400}, {0, -220}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  ui::Label(e, collection_screen::kSnapshotPath, "", 20, kPlum, {kBottom, {400, 30}, {0, 10}})->gameObject()->SetActive(false);
  ui::Button(e, collection_screen::kSaveButton, "collection_save", {kBottom, {300, 80}, {0, 56}}, kLavender, true, 40);
  e->SetActive(false);
  return e;
}

eng::GameObject* PowderTemplate(eng::GameObject* templates) {
  eng::Image* img = ui::Panel(templates, "pf_powder", {kCenter, kItemSize, {0, 0}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->gameObject()->AddComponent<eng::Button>();
  ui::Label(img->gameObject(), menu_screens::kEntryText, "", 34, kLavender, {kBottom, {250, 50}, {0, 20}})->gameObject()->SetActive(false);
  img->gameObject()->SetActive(false);
  return img->gameObject();
}

eng::GameObject* NailTemplate(eng::GameObject* templates) {
  eng::Image* card = ui::Panel(templates, "pf_nail", {kCenter, kItemSize, {0, 0}}, meta_ui::kEntryCard, 40.0f);
  card->raycastTarget = false;
  eng::Image* img = ui::Panel(card->gameObject(), menu_screens::kEntryPicture, {kCenter, {220, 260}, {0, 0}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  ui::Label(card->gameObject(), menu_screens::kEntryText, "", 34, kLavender, {kBottom, {250, 50}, {0, 20}})->gameObject()->SetActive(false);
  card->gameObject()->SetActive(false);
  return card->gameObject();
}

// The snapshot block: a heart and the like count instead of a bar.
eng::GameObject* LikesBlock(eng::GameObject* root) {
  eng::Image* block = ui::Panel(root, "progress_snap", {kTop, {900, 110}, {0, -455}}, kCard, 40.0f);
  block->raycastTarget = false;
  eng::GameObject* b = block->gameObject();
  ui::LocalizedLabel(b, "Caption", "collection_likes", 40, kLavender, {kLeft, {300, 70}, {190, 0}}, true);
  ui::Label(b, "Heart", "♥", 70, kHeart, {kCenter, {90, 90}, {60, 0}}, true);
  ui::Label(b, menu_screens::kEntryText, "0", 54, kPlum, {kRight, {300, 80}, {-190, 0}}, true);
  return b;
}

eng::GameObject* ConfirmationNote(eng::GameObject* root) {
  eng::Image* note = ui::Panel(root, "SavedNote", {kCenter, {760, 180}, {0, -200}}, kPlum, 60.0f);
  note->raycastTarget = false;
  ui::LocalizedLabel(note->gameObject(), "Label", "collection_saved", 54, kWhite, {kCenter, {700, 150}, {0, 0}}, true);
  note->gameObject()->SetActive(false);
  return note->gameObject();
}

}  // namespace

CollectionScreen BuildCollectionScreen(eng::GameObject* canvas) {
  meta_ui::Sheet sheet = meta_ui::BuildSheet(canvas, collection_screen::kScreen, "hub_collection");
  CollectionScreen s;
  s.root = sheet.root;
  // The snapshot tab's own backdrop, behind everything but the sheet's.
  eng::Image* backdrop = ui::Panel(s.root, "backgrnd_snaps", {kCenter, {1080, 1920}, {0, 0}}, kSnapBackdrop, 0.0f);
  backdrop->raycastTarget = false;
  backdrop->transform().SetSiblingIndex(0);

  const meta_ui::TabHead snapHead = meta_ui::BuildTabHead(s.root, collection_screen::kSnapTab, "collection_snaps", 0, 3, -320);
  const meta_ui::TabHead powderHead = meta_ui::BuildTabHead(s.root, collection_screen::kPowderTab, "collection_powders", 1, 3, -320);
  const meta_ui::TabHead nailHead = meta_ui::BuildTabHead(s.root, collection_screen::kNailTab, "collection_shapes", 2, 3, -320);
  const meta_ui::GridPage snaps = meta_ui::BuildGridPage(s.root, collection_screen::kSnapsPage, kPagePlace, kSnapSize, {30, 30}, 2);
  const meta_ui::GridPage powders = meta_ui::BuildGridPage(s.root, "panel_powder", kPagePlace, kItemSize, {25, 25}, 3);
  const meta_ui::GridPage nails = meta_ui::BuildGridPage(s.root, "panel_nail", kPagePlace, kItemSize, {25, 25}, 3);
  eng::Text* empty = ui::LocalizedLabel(snaps.page, "EmptyNote", "collection_empty", 50, kLavender,
                                        {kCenter, {860, 300}, {0, 0}}, true);

  eng::GameObject* templates = s.root->CreateChild("Templates");
  templates->SetActive(false);
  CollectionUi& ui = *s.root->AddComponent<CollectionUi>();
  ui.pf_snaps = SnapTemplate(templates);
  ui.pf_powder = PowderTemplate(templates);
  ui.pf_nail = NailTemplate(templates);
  ui.backgrnd_snaps = backdrop->gameObject();
  ui.panel_snaps = snaps.page;
  ui.panel_powder = powders.page;
  ui.panel_nail = nails.page;
  ui.content_snaps = snaps.content;
  ui.content_powder = powders.content;
  ui.content_nail = nails.content;
  ui.snapTab_active = snapHead.active;
  ui.powderTab_active = powderHead.active;
  ui.nailTab_active = nailHead.active;
  ui.progress_snap = LikesBlock(s.root);
  ui.progress_powder = meta_ui::BuildProgressBlock(s.root, "progress_powder", "collection_available", {kTop, {900, 110}, {0, -455}});
  ui.progress_nail = meta_ui::BuildProgressBlock(s.root, "progress_nail", "collection_available", {kTop, {900, 110}, {0, -455}});
  ui.confirmationPopup = ConfirmationNote(s.root);
  ui.emptySnapsNote = empty->gameObject();
  snapHead.button->onClick.Add(&ui, &CollectionUi::SnapTab);
  powderHead.button->onClick.Add(&ui, &CollectionUi::PowderTab);
  nailHead.button->onClick.Add(&ui, &CollectionUi::NailTab);
  sheet.back->onClick.Add(&ui, &CollectionUi::OnBackButtonClicked);
  s.ui = &ui;
  return s;
}
