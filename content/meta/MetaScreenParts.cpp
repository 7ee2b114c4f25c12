#include "content/meta/MetaScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/MetaScreenNames.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace meta_ui {

Sheet BuildSheet(eng::GameObject* canvas, const std::string& name, const std::string& titleKey) {
  Sheet s;
  s.root = ui::Stretched(canvas, name);
  s.root->AddComponent<eng::Image>()->color = kBackdrop;
  eng::Image* card = ui::Panel(s.root, "TitleCard", {kTop, {760, 150}, {0, -150}}, kCard, 64.0f);
  card->raycastTarget = false;
  ui::LocalizedLabel(card->gameObject(), "Title", titleKey, 84, kPlum, {kCenter, {700, 130}, {0, 0}}, true);
  s.back = ui::Button(s.root, menu_screens::kBackButton, "hub_back", {kBottom, {480, 150}, {0, 170}}, kPink, true, 66);
  s.root->SetActive(false);
  return s;
}

TabHead BuildTabHead(eng::GameObject* parent, const std::string& name, const std::string& labelKey, int index,
                     int count, float y) {
  constexpr float kWidth = 320.0f;
  constexpr float kGap = 20.0f;
  // Centres the row on the parent: with count 3 the heads sit at x = -340, 0 and 340, with count 2
  // at -170 and 170. Three heads span 3 * 320 + 2 * 20 = 1000.
  const float x = (index - (count - 1) * 0.5f) * (kWidth + kGap);
  TabHead t;
  eng::Image* idle = ui::Panel(parent, name, {kTop, {kWidth, 120}, {x, y}}, kTabIdle, 48.0f);
  t.button = idle->gameObject()->AddComponent<eng::Button>();
  ui::LocalizedLabel(idle->gameObject(), "Label", labelKey, 50, kLavender, {kCenter, {kWidth - 30, 100}, {0, 0}},
                     true);
  eng::Image* active = ui::Panel(idle->gameObject(), name + "_active", {kCenter, {kWidth, 120}, {0, 0}}, kPink, 48.0f);
  // The highlight covers the idle head completely, so it must not take the taps meant for the
  // button beneath it.
  active->raycastTarget = false;
  ui::LocalizedLabel(active->gameObject(), "Label", labelKey, 52, kWhite, {kCenter, {kWidth - 30, 100}, {0, 0}},
                     true);
  t.active = active->gameObject();
  t.active->SetActive(false);
  return t;
}

eng::GameObject* BuildProgressBlock(eng::GameObject* parent, const std::string& name, const std::string& captionKey,
                                    const ui::Place& place) {
  eng::Image* block = ui::Panel(parent, name, place, kCard, 40.0f);
  block->raycastTarget = false;
  eng::GameObject* b = block->gameObject();
  const float w = place.size.x;
  if (!captionKey.empty()) {
    ui::LocalizedLabel(b, "Caption", captionKey, 40, kLavender, {kLeft, {w * 0.32f, 70}, {w * 0.18f, 0}}, true);
  }
  ui::Label(b, menu_screens::kEntryText, "0/0", 44, kPlum, {kRight, {w * 0.22f, 70}, {-w * 0.13f, 0}}, true);
  eng::Image* bar = ui::Panel(b, "bar", {kCenter, {w * 0.36f, 34}, {w * 0.06f, 0}}, kBarBack, 0.0f);
  bar->cornerRadius = 17.0f;
  bar->raycastTarget = false;
  eng::Image* fill = ui::Panel(b, menu_screens::kProgressFill, {kCenter, {w * 0.36f, 34}, {w * 0.06f, 0}}, kMint, 0.0f);
  fill->cornerRadius = 17.0f;
  fill->type = eng::Image::Type::Filled;
  fill->fillMethod = eng::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  fill->raycastTarget = false;
  return b;
}

GridPage BuildGridPage(eng::GameObject* parent, const std::string& name, const ui::Place& place, glm::vec2 cell,
                       glm::vec2 spacing, int columns) {
  GridPage g;
  eng::Image* page = ui::Panel(parent, name, place, kCard, 48.0f);
  g.page = page->gameObject();
  g.page->AddComponent<eng::RectMask2D>();
  auto* scroll = g.page->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = eng::ScrollRect::MovementType::Clamped;
  g.content = g.page->CreateChild(menu_screens::kPageContent);
  eng::RectTransform* rect = ui::Rect(g.content, {kTop, {place.size.x - 40, place.size.y - 40}, {0, -20}});
  rect->pivot = {0.5f, 1.0f};  // grows downwards as entries are added
  rect->SetAnchoredPosition({0.0f, -20.0f});
  auto* grid = g.content->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = spacing;
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->childAlignment = eng::TextAnchor::UpperCenter;
  g.content->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = rect;
  return g;
}

}  // namespace meta_ui
