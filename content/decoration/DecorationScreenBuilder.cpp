#include "content/decoration/DecorationScreenBuilder.h"

#include <string>

#include "content/decoration/AccessoryLooks.h"
#include "content/decoration/DecorationPictures.h"
#include "content/decoration/StencilPatterns.h"
#include "content/ui/UiKit.h"
#include "decoration/DecorationNames.h"
#include "decoration/DecorationPathSlot.h"
#include "decoration/StencilProgressBarView.h"
#include "decoration/StencilUiHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace decoration_screen {
namespace {

using namespace ui::palette;
using namespace ui::anchor;
using eng::GameObject;

constexpr float kFrameWidth = 1040.0f;
constexpr float kFrameHeight = 600.0f;
constexpr float kFrameY = 120.0f;  // bottom edge above the screen's bottom, clear of the nail
// The paint row is drawn at half size, so its slots sit at x = ±625 of the row and the marble
// button alone sits in the middle.
constexpr float kPaintRowScale = 0.5f;
// In row units: after the half scale the slot's centre is 312.5 from the middle and its 800 wide
// button draws 400 wide, so it ends at 512.5, just inside the card's half width of 520.
constexpr float kPaintSlotX = 625.0f;
const glm::vec2 kPatternCell{150.0f, 196.0f};
const glm::vec2 kColorCell{150.0f, 196.0f};
const glm::vec2 kAccessoryCell{200.0f, 200.0f};

// Gives null when there is no such child. Callers that use the result unchecked rely on Entry
// having just made the child.
GameObject* Child(GameObject* parent, const char* name) {
  eng::Transform* t = parent->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

// A list entry: a white tile button with the picture "img" and the hidden id text "id".
GameObject* Entry(GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 picture) {
  // The tile is made without a caption, and the kit's "Label" child, if there is one, is switched
  // off so that only the picture shows.
  eng::Button* tile = ui::Button(parent, name, "", {kCenter, size, {}}, kWhite);
  GameObject* obj = tile->gameObject();
  if (GameObject* label = Child(obj, "Label")) label->SetActive(false);
  eng::Image* img = ui::Panel(obj, "img", {kCenter, picture, {0, 0}}, kWhite, 0.0f);
  img->preserveAspect = true;
  // The picture covers most of the tile; with raycasts off, a tap on it reaches the button.
  img->raycastTarget = false;
  eng::Text* id = ui::Label(obj, "id", "", 18, kPlum, {kBottom, {size.x, 24}, {0, 14}});
  // Inactive only hides the id: its text can still be set and read, and the click handlers depend
  // on that.
  id->gameObject()->SetActive(false);
  return obj;
}

// The grid places its children itself, so entries needn't be given positions. Sizes have to fit
// the place: five cells of 150 with four gaps of 14 take 806 of the 980 width, and two rows of 196
// take 406 of 420.
GameObject* Grid(GameObject* parent, const char* name, const ui::Place& place, glm::vec2 cell, int columns) {
  GameObject* content = parent->CreateChild(name);
  ui::Rect(content, place);
  auto* grid = content->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {14.0f, 14.0f};
  grid->childAlignment = eng::TextAnchor::MiddleCenter;
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  return content;
}

// The "next" button swings gently once a pattern has been picked.
std::shared_ptr<eng::AnimatorController> BounceController() {
  // The still clip holds the scale at 1 on purpose: when the swing is cut off halfway, at 1.1 say,
  // these curves bring the button back to its normal size.
  auto still = std::make_shared<eng::AnimationClip>("still");
  still->AddCurve(eng::AnimationBinding::LocalScale("", 0), eng::AnimationCurve({{0.0f, 1.0f}}));
  still->AddCurve(eng::AnimationBinding::LocalScale("", 1), eng::AnimationCurve({{0.0f, 1.0f}}));
  still->SetLength(0.1f);
  auto bounce = std::make_shared<eng::AnimationClip>("bounce");
  // The first and last keys are equal, so the loop repeats without a jump.
  const eng::AnimationCurve swing({{0.0f, 1.0f}, {0.3f, 1.1f}, {0.6f, 1.0f}});
  bounce->AddCurve(eng::AnimationBinding::LocalScale("", 0), swing);
  bounce->AddCurve(eng::AnimationBinding::LocalScale("", 1), swing);
  bounce->SetLength(0.6f);
  bounce->loop = true;
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter("bounce", eng::AnimatorParameterType::Bool);
  controller->AddState("still", still);
  controller->AddState("bounce", bounce);
  // One bool drives both directions, and the zero durations switch at once instead of blending the
  // two clips.
  controller->AddTransition("still", "bounce").If("bounce").Duration(0.0f);
  controller->AddTransition("bounce", "still").IfNot("bounce").Duration(0.0f);
  return controller;
}

void BuildChoices(StencilUiHandler& ui, GameObject* panel) {
  eng::Image* card = ui::Panel(panel, decoration_choices::kWays, {kBottom, {kFrameWidth, 340}, {0, kFrameY + 300}}, kCard, 56.0f);
  GameObject* choices = card->gameObject();
  ui.panel_choices = choices;
  ui::LocalizedLabel(choices, "Title", "decor_choose", 52, kPlum, {kTop, {960, 80}, {0, -60}}, true)->alignment =
      eng::TextAnchor::MiddleCenter;
  ui.btn_stencil = ui::Button(choices, decoration_choices::kStencil, "decor_stencil", {kTop, {440, 170}, {-235, -215}}, kPink, true, 56);
  ui.btn_accessories =
      ui::Button(choices, decoration_choices::kAccessories, "decor_accessory", {kTop, {440, 170}, {235, -215}}, kLavender, true, 56);
  ui.btn_stencil->onClick.Add(&ui, [h = &ui] { h->ShowStencilPanel(); });
  ui.btn_accessories->onClick.Add(&ui, [h = &ui] { h->ShowAccessoryPanel(); });

  // Under the card, so nothing shows there while no painting procedure is in the game.
  GameObject* row = choices->CreateChild("PaintRow");
  ui::Rect(row, {kBottom, {kFrameWidth / kPaintRowScale, 180 / kPaintRowScale}, {0, -110}});
  row->transform().localScale = {kPaintRowScale, kPaintRowScale, 1.0f};
  auto slot = [&](const char* name, float x, const char* button, const char* key, eng::Color color) {
    GameObject* s = row->CreateChild(name);
    ui::Rect(s, {kCenter, {800, 300}, {x, 0}});
    s->AddComponent<DecorationPathSlot>();
    eng::Button* b = ui::Button(s, button, key, {kCenter, {800, 300}, {}}, color, true, 112);
    s->SetActive(false);
    return std::pair{s, b};
  };
  std::tie(ui.freePaintingSlot, ui.btn_freePainting) =
      slot("freePaintingSlot", kPaintSlotX, decoration_choices::kFreePainting, "decor_free_painting", kMint);
  std::tie(ui.marblePaintSlot, ui.btn_marblePaint) = slot("marblePaintSlot", 0.0f, decoration_choices::kMarblePaint, "decor_marble", kPeach);
}

// Returns the highlight bar and not the tab button: it is the bar that is stored in tab1 and tab2,
// while the button needs only the click connected here.
GameObject* Tab(StencilUiHandler& ui, GameObject* frame, const char* name, const char* key, float x, int tabId,
                const char* highlight) {
  eng::Button* tab = ui::Button(frame, name, key, {kTop, {300, 84}, {x, -56}}, kLavender, true, 42);
  eng::Image* mark = ui::Panel(tab->gameObject(), highlight, {kBottom, {220, 10}, {0, 6}}, kWhite, 5.0f);
  mark->raycastTarget = false;
  tab->onClick.Add(&ui, [h = &ui, tabId] { h->ChangeTab(tabId); });
  return mark->gameObject();
}

void BuildPatternPanel(StencilUiHandler& ui, GameObject* frame) {
  GameObject* panel = ui::Stretched(frame, decoration_choices::kPatternPanel);
  ui.panel_pattern = panel;
  ui.pattern_content = Grid(panel, decoration_choices::kPatternList, {kTop, {kFrameWidth - 60, 420}, {0, -300}}, kPatternCell, 5);
  // The pattern entry template: the highlight ring first, then the picture and the id.
  eng::Button* tile = ui::Button(panel, "PatternItem", "", {kCenter, kPatternCell, {}}, kWhite);
  GameObject* pf = tile->gameObject();
  eng::Image* ring = ui::Panel(pf, "Highlight", {kCenter, kPatternCell + glm::vec2(10.0f), {}}, kPink, 30.0f);
  ring->raycastTarget = false;
  ring->transform().SetAsFirstSibling();
  if (GameObject* label = Child(pf, "Label")) label->SetActive(false);
  eng::Image* back = ui::Panel(pf, "Back", {kCenter, kPatternCell - glm::vec2(8.0f), {}}, kWhite, 28.0f);
  back->raycastTarget = false;
  eng::Image* img = ui::Panel(pf, "img", {kCenter, {110, 160}, {}}, kWhite, 0.0f);
  img->preserveAspect = true;
  img->raycastTarget = false;
  ui::Label(pf, "id", "", 18, kPlum, {kBottom, {120, 24}, {0, 14}})->gameObject()->SetActive(false);
  pf->SetActive(false);
  ui.pf_pattern = pf;
  for (int id = 0; id < stencil_patterns::kCount; ++id) ui.pattern_sprites.push_back(decoration_pictures::PatternSprite(id));

  eng::Button* next = ui::Button(panel, decoration_choices::kNext, "decor_next", {kBottom, {300, 90}, {0, 48}}, kMint, true, 46);
  next->gameObject()->AddComponent<eng::Animator>()->SetController(BounceController());
  next->onClick.Add(&ui, [h = &ui] { h->GoToPickColor(); });
  ui.btn_next = next->gameObject();
}

void BuildColorPanel(StencilUiHandler& ui, GameObject* frame) {
  GameObject* panel = ui::Stretched(frame, decoration_choices::kColorPanel);
  ui.panel_color = panel;
  // Where the stencil path shows its two tabs, the jewel path heads its list like the other lists.
  eng::Text* title = ui::LocalizedLabel(panel, "Title", "decor_pick_color", 46, kPlum, {kTop, {900, 70}, {0, -60}}, true);
  title->alignment = eng::TextAnchor::MiddleCenter;
  title->raycastTarget = false;
  title->gameObject()->SetActive(false);
  ui.colorTitle = title->gameObject();
  ui.color_content = Grid(panel, decoration_choices::kColorList, {kTop, {kFrameWidth - 60, 420}, {0, -330}}, kColorCell, 5);
  for (int i = 0; i < StencilUiHandler::kColorEntries; ++i) {
    GameObject* entry = Entry(ui.color_content, decoration_choices::ColorEntry(i), kColorCell, {100, 150});
    eng::Text* id = Child(entry, "id")->GetComponent<eng::Text>();
    id->text = i == 0 ? "-1" : std::to_string(i);
    entry->GetComponent<eng::Button>()->onClick.Add(entry, [h = &ui, id] { h->SelectColor(id->text); });
  }
  // The empty bottle carries its "Skip" caption on its own tile, under the bottle; the caption
  // does what the bottle does.
  GameObject* none = Child(ui.color_content, "Color0");
  if (GameObject* picture = Child(none, "img")) ui::Rect(picture, {kCenter, {84, 126}, {0, 16}});
  eng::Text* skip = ui::LocalizedLabel(none, "SkipCaption", "decor_skip", 26, kPlum, {kBottom, {kColorCell.x, 34}, {0, 22}}, true);
  skip->alignment = eng::TextAnchor::MiddleCenter;
  skip->raycastTarget = true;
  skip->gameObject()->AddComponent<eng::Button>()->onClick.Add(skip->gameObject(), [h = &ui] { h->SelectColor("-1"); });
}

GameObject* BuildAccessoryPanel(StencilUiHandler& ui, GameObject* frame, bool vip, eng::Ref<GameObject>* content) {
  GameObject* panel = ui::Stretched(frame, vip ? "panel_accessory_vip" : "panel_accessory");
  ui::LocalizedLabel(panel, "Title", "decor_pick_accessory", 46, kPlum, {kTop, {900, 70}, {0, -60}}, true)->alignment =
      eng::TextAnchor::MiddleCenter;
  *content = Grid(panel, vip ? decoration_choices::kVipAccessoryList : decoration_choices::kNormalAccessoryList,
                  {kTop, {kFrameWidth - 60, 430}, {0, -340}}, kAccessoryCell, 4);
  auto& icons = vip ? ui.vip_accessoriesIcon : ui.normal_accessoriesIcon;
  for (int i = 0; i < accessory_looks::kCount; ++i) {
    icons.push_back(accessory_looks::Icon(vip, i));
    GameObject* entry = Entry(*content, "Accessory" + std::to_string(i), kAccessoryCell, {170, 170});
    eng::Text* id = Child(entry, "id")->GetComponent<eng::Text>();
    id->text = std::to_string(i);
    entry->GetComponent<eng::Button>()->onClick.Add(entry, [h = &ui, id, vip] {
      if (vip) {
        h->SelectVipAccessories(id->text);
      } else {
        h->SelectAccessories(id->text);
      }
    });
  }
  panel->SetActive(false);
  return panel;
}

void BuildChoiceFrame(StencilUiHandler& ui, GameObject* panel) {
  eng::Image* card =
      ui::Panel(panel, decoration_choices::kFrame, {kBottom, {kFrameWidth, kFrameHeight}, {0, kFrameY + kFrameHeight * 0.5f}}, kCard, 56.0f);
  GameObject* frame = card->gameObject();
  ui.tab1 = Tab(ui, frame, "Tab1Button", "decor_tab_pattern", -170, 1, "tab1");
  ui.tab2 = Tab(ui, frame, "Tab2Button", "decor_tab_color", 170, 2, "tab2");
  BuildPatternPanel(ui, frame);
  BuildColorPanel(ui, frame);
  ui.panel_accessory = BuildAccessoryPanel(ui, frame, false, &ui.content_normalAccessories);
  ui.panel_accessory_vip = BuildAccessoryPanel(ui, frame, true, &ui.content_vipAccessories);
  frame->SetActive(false);
}

// A hidden card of words that says how to use the tool of a step.
GameObject* HintBubble(GameObject* panel, const char* name, const char* key, const ui::Place& place) {
  eng::Image* bubble = ui::Panel(panel, name, place, kCard, 55.0f);
  bubble->raycastTarget = false;
  eng::Text* line = ui::LocalizedLabel(bubble->gameObject(), "Label", key, 46, kPlum, {kCenter, {720, 90}, {}}, true);
  line->alignment = eng::TextAnchor::MiddleCenter;
  line->raycastTarget = false;
  bubble->gameObject()->SetActive(false);
  return bubble->gameObject();
}

void BuildHints(StencilUiHandler& ui, GameObject* panel) {
  ui.ftue_accessories = HintBubble(panel, "ftue_accessories", "decor_drag_accessory", {kTop, {760, 110}, {0, -400}});
  // The brush comes down from above the nail: its words sit low, clear of it.
  ui.stencilBrushHint = HintBubble(panel, "StencilBrushHint", "decor_brush_hint", {kBottom, {760, 110}, {0, 330}});
  ui.stencilPeelHint = HintBubble(panel, "StencilPeelHint", "decor_peel_hint", {kBottom, {760, 110}, {0, 330}});

  // The requested colour, kept for the screen's request bubble.
  eng::Image* request = ui::Panel(panel, "CustomerRequest", {kTop, {220, 220}, {330, -470}}, kCard, 110.0f);
  request->raycastTarget = false;
  ui::Panel(request->gameObject(), "img_color", {kCenter, {120, 170}, {}}, kWhite, 0.0f)->preserveAspect = true;
  request->gameObject()->SetActive(false);
  ui.customerRequestPanel = request->gameObject();

  eng::Image* fill = ui::FillBar(panel, "StencilProgress", {kTop, {640, 40}, {0, -360}}, kBarBack, kPink);
  fill->gameObject()->AddComponent<StencilProgressBarView>();
  ui.progressBar = fill->transform().parent()->gameObject();
  ui.progressBar->SetActive(false);

  GameObject* layered = ui::Stretched(panel, "layeredNailSlot");
  layered->SetActive(false);
  ui.layeredNailStartButton = layered;
}

}  // namespace

// Call it once per panel: each call adds another handler and another full set of widgets. The
// handler has to exist before the builders run, as they write into its fields and their clicks
// point at it.
StencilUiHandler* Build(GameObject* panel) {
  auto* ui = panel->AddComponent<StencilUiHandler>();
  BuildHints(*ui, panel);
  BuildChoices(*ui, panel);
  BuildChoiceFrame(*ui, panel);
  return ui;
}

}  // namespace decoration_screen
