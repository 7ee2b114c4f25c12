#include "content/hub/HubScreenBuilder.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/HubScreenNames.h"
#include "hub/HubUi.h"
#include "hub/HubUiEvents.h"
#include "hub/ItemsPopupUi.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

const eng::Color kTeal = eng::mathf::Rgb(52, 81, 85);
const eng::Color kBadgeRed = eng::mathf::Rgb(236, 72, 96);
const eng::Color kSky = eng::mathf::Rgb(96, 156, 226);
const eng::Color kLilac = eng::mathf::Rgb(160, 118, 210);
const eng::Color kCoral = eng::mathf::Rgb(242, 138, 104);
const eng::Color kVipGold = eng::mathf::Rgb(236, 168, 40);

// The day, the level within it and one pip per level of the day.
void BuildDayCard(eng::GameObject* hub, HubUi& ui) {
  eng::Image* card = ui::Panel(hub, "DayCard", {kTopLeft, {540, 250}, {310, -150}}, kCard, 60.0f);
  card->raycastTarget = false;
  eng::GameObject* c = card->gameObject();
  ui.mDayText = ui::LocalizedLabel(c, "DayText", "hub_day", 88, kPlum, {kTop, {480, 100}, {0, -62}}, true);
  ui.mCurrentLevelText = ui::Label(c, "LevelText", "", 50, kLavender, {kCenter, {480, 64}, {0, -4}});

  // The row is centred, so the pips stay in the middle whatever their number. At 54 wide with 18
  // between them, six take 6 × 54 + 5 × 18 = 414 of the 480 units; a seventh would need 486.
  eng::GameObject* pips = c->CreateChild("DayProgress");
  ui::Rect(pips, {kBottom, {480, 64}, {0, 50}});
  auto* row = pips->AddComponent<eng::HorizontalLayoutGroup>();
  row->spacing = 18.0f;
  row->childAlignment = eng::TextAnchor::MiddleCenter;
  ui.contentDayProgress = pips;

  // The pip template lives on the card, switched off; copies go into the row.
  eng::Image* pip = ui::Circle(c, "DayPip", {kCenter, {54, 54}, {0, 0}}, kBarBack);
  pip->raycastTarget = false;
  eng::Image* done = ui::Circle(pip->gameObject(), "Done", {kCenter, {40, 40}, {0, 0}}, kPink);
  done->raycastTarget = false;
  // Outside the row the template takes up no slot in the layout, and switched off it does not show
  // in the middle of the card.
  pip->gameObject()->SetActive(false);
  ui.pf_dayHand = pip->gameObject();
}

// Picture of what unlocks next, its name, a bar and the percentage.
void BuildUnlockPanel(eng::GameObject* hub, HubUi& ui) {
  eng::Image* panel = ui::Panel(hub, "NextUnlock", {kTopLeft, {540, 190}, {310, -400}}, kCard, 50.0f);
  panel->raycastTarget = false;
  eng::GameObject* p = panel->gameObject();
  ui::Circle(p, "PictureBack", {kLeft, {160, 160}, {95, 0}}, eng::mathf::Rgb(255, 232, 240))->raycastTarget = false;
  // Each pair holds an object name and the address of the HubUi field to fill, so both fields must
  // have the same type. The two pictures sit on the same spot and would cover each other if both
  // were shown with a sprite.
  for (auto [name, field] : {std::pair{"img_nextNailToUnlock", &ui.img_nextNailToUnlock},
                             std::pair{"img_nextTinToUnlock", &ui.img_nextTinToUnlock}}) {
    eng::Image* img = ui::Panel(p, name, {kLeft, {130, 150}, {95, 0}}, kWhite, 0.0f);
    img->preserveAspect = true;
    img->raycastTarget = false;
    *field = img;
  }
  ui.mUnlockItemName = ui::Label(p, "UnlockName", "", 48, kTeal, {kLeft, {330, 62}, {350, 44}}, true);
  ui.mUnlockProgress_filler = ui::FillBar(p, "UnlockBar", {kLeft, {250, 36}, {310, -30}}, kBarBack, kMint);
  ui.mUnlockProgressPercentage = ui::Label(p, "UnlockPercent", "0%", 40, kPlum, {kLeft, {100, 50}, {490, -30}}, true);
  ui.progress = p;
}

// A menu button down the right side; `badge` puts the red dot in as the first child.
eng::GameObject* MenuButton(eng::GameObject* hub, const std::string& name, const std::string& key, float y,
                            eng::Color color, bool badge) {
  eng::Image* image = ui::Panel(hub, name, {kTopRight, {210, 130}, {-130, y}}, color, 50.0f);
  auto* button = image->gameObject()->AddComponent<eng::Button>();
  (void)button;
  // The dot has to be created before the label below, or it would no longer be child 0. It starts
  // switched off, so a new button shows no badge.
  if (badge) {
    eng::Image* dot = ui::Circle(image->gameObject(), "Badge", {kTopRight, {56, 56}, {-8, -8}}, kBadgeRed);
    dot->raycastTarget = false;
    ui::Label(dot->gameObject(), "Mark", "!", 40, kWhite, {kCenter, {40, 46}, {0, 0}}, true);
    dot->gameObject()->SetActive(false);
  }
  ui::LocalizedLabel(image->gameObject(), "Label", key, 44, kWhite, {kCenter, {190, 100}, {0, 0}}, true);
  return image->gameObject();
}

void BuildMenu(eng::GameObject* hub, HubUi& ui, HubUiEvents& events, HubScreen& s) {
  ui.btn_settings = MenuButton(hub, hub_screen::kSettings, "hub_settings", -250, kLavender, false);
  ui.btn_salon = MenuButton(hub, hub_screen::kSalon, "hub_salon", -410, kCoral, true);
  ui.btn_tools = MenuButton(hub, hub_screen::kTools, "hub_tools", -570, kSky, true);
  eng::GameObject* shapes = MenuButton(hub, hub_screen::kNailShapes, "hub_nail_shapes", -730, kPink, false);
  ui.btn_collection = MenuButton(hub, hub_screen::kCollection, "hub_collection", -890, kLilac, false);
  auto click = [](eng::GameObject* o) { return &o->GetComponent<eng::Button>()->onClick; };
  click(ui.btn_settings)->Add(&events, &HubUiEvents::SettingsClicked);
  click(ui.btn_salon)->Add(&events, &HubUiEvents::SalonClicked);
  click(ui.btn_tools)->Add(&events, &HubUiEvents::ToolsClicked);
  click(shapes)->Add(&events, &HubUiEvents::NailShapesClicked);
  click(ui.btn_collection)->Add(&events, &HubUiEvents::CollectionClicked);
  s.btn_salon = ui.btn_salon;
  s.btn_tools = ui.btn_tools;
}

// The speech bubble by the customer's head with the nail or powder she asks for.
void BuildRequestBubble(eng::GameObject* hub, HubUi& ui) {
  eng::Image* bubble = ui::Circle(hub, hub_screen::kRequestBubble, {kCenter, {260, 260}, {-40, 300}}, kWhite);
  bubble->raycastTarget = false;
  ui::Circle(bubble->gameObject(), "Tail", {kCenter, {60, 60}, {95, -120}}, kWhite)->raycastTarget = false;
  ui::Circle(bubble->gameObject(), "TailEnd", {kCenter, {30, 30}, {135, -165}}, kWhite)->raycastTarget = false;
  eng::GameObject* back = ui::Stretched(bubble->gameObject(), hub_screen::kRequestBackdrop);
  for (const char* name : {hub_screen::kRequestNail, hub_screen::kRequestPowder}) {
    eng::Image* img = ui::Panel(back, name, {kCenter, {150, 170}, {0, 0}}, kWhite, 0.0f);
    img->preserveAspect = true;
    img->raycastTarget = false;
  }
  ui.customerRequest = bubble->gameObject();
}

// A big offer button: its third child is the reward caption ("+Bonus$200").
eng::GameObject* OfferButton(eng::GameObject* hub, const std::string& name, const std::string& caption,
                             eng::Color color, float y) {
  eng::Image* image = ui::Panel(hub, name, {kBottom, {680, 190}, {0, y}}, color, 76.0f);
  image->gameObject()->AddComponent<eng::Button>()->repeatGuard = eng::Button::kDoubleClickGuard;
  eng::GameObject* b = image->gameObject();
  // A play triangle in a white disc: "watch a video".
  eng::Image* disc = ui::Circle(b, "VideoIcon", {kLeft, {110, 110}, {90, 0}}, kWhite);
  disc->raycastTarget = false;
  ui::Label(disc->gameObject(), "Glyph", ">", 70, color, {kCenter, {80, 90}, {6, 0}}, true);
  ui::LocalizedLabel(b, "Caption", caption, 62, kWhite, {kCenter, {440, 80}, {60, 30}}, true);
  ui::Label(b, "Reward", "", 50, kWhite, {kCenter, {440, 64}, {60, -40}});
  return b;
}

void BuildOffer(eng::GameObject* hub, HubUi& ui, bool layered) {
  const std::string prefix = layered ? "LayeredNail" : "Vip";
  const std::string keys = layered ? "hub_layered" : "hub_vip";
  // The head is the card the message sits on, below the customer and above the two buttons.
  eng::Image* head = ui::Panel(hub, prefix + "Head", {kBottom, {940, 270}, {0, 640}}, kCard, 64.0f);
  head->raycastTarget = false;
  ui::LocalizedLabel(head->gameObject(), "Label", keys + "_head", 80, layered ? kLavender : kVipGold,
                     {kTop, {860, 110}, {0, -70}}, true);
  eng::Text* message = ui::LocalizedLabel(hub, prefix + "Message", keys + "_message", 48, kPlum,
                                          {kBottom, {860, 120}, {0, 580}}, true);
  eng::GameObject* start = OfferButton(hub, layered ? hub_screen::kLayeredNailButton : hub_screen::kVipButton, keys + "_start", layered ? kLilac : kVipGold, 380);
  eng::Button* skip = ui::Button(hub, layered ? hub_screen::kLayeredNailSkipButton : hub_screen::kVipSkipButton, "hub_skip", {kBottom, {380, 110}, {0, 180}},
                                 eng::mathf::Rgb(176, 160, 190), true, 52);
  start->GetComponent<eng::Button>()->onClick.Add(&ui, &HubUi::OnVipClicked);
  skip->onClick.Add(&ui, &HubUi::OnVipSkipClicked);
  if (layered) {
    ui.btn_rvLayeredNail = start;
    ui.btn_skipLayeredNail = skip->gameObject();
    ui.layeredNailHead = head->gameObject();
    ui.layeredNailMessage = message->gameObject();
  } else {
    ui.btn_rvVIP = start;
    ui.btn_skipVIP = skip->gameObject();
    ui.vipHead = head->gameObject();
    ui.vipMessage = message->gameObject();
  }
  for (eng::GameObject* o : {start, skip->gameObject(), head->gameObject(), message->gameObject()}) o->SetActive(false);
}

}  // namespace

HubScreen BuildHubScreen(eng::GameObject* canvas) {
  HubScreen s;
  s.root = ui::Stretched(canvas, hub_screen::kScreen);
  // Built switched off: the screen wakes with every reference set, when the hub first shows it.
  s.root->SetActive(false);
  s.events = s.root->AddComponent<HubUiEvents>();
  HubUi& ui = *s.root->AddComponent<HubUi>();
  BuildDayCard(s.root, ui);
  BuildUnlockPanel(s.root, ui);
  BuildRequestBubble(s.root, ui);
  eng::Image* tap = ui::Panel(s.root, "TapToStart", {kBottom, {820, 96}, {0, 560}}, kCard, 48.0f);
  tap->raycastTarget = false;
  ui::LocalizedLabel(tap->gameObject(), "Label", "hub_tap_to_start", 50, kPlum, {kCenter, {780, 80}, {0, 0}}, true);
  ui.tapToStart = tap->gameObject();
  eng::Button* play = ui::Button(s.root, hub_screen::kPlay, "play", {kBottom, {600, 180}, {0, 360}}, kPink, true, 84);
  s.playButton = ui.btn_play = play->gameObject();
  BuildOffer(s.root, ui, false);
  BuildOffer(s.root, ui, true);
  BuildMenu(s.root, ui, *s.events, s);
  play->onClick.Add(&ui, &HubUi::OnPlayerClicked);
  play->onClick.Add(s.events, &HubUiEvents::PlayClicked);
  s.ui = &ui;
  return s;
}

ItemsPopupUi* BuildItemsPopup(eng::GameObject* popupHolder, eng::GameObject*& close) {
  eng::GameObject* popup = ui::Stretched(popupHolder, hub_screen::kItemsPopup);
  auto* items = popup->AddComponent<ItemsPopupUi>();
  eng::Image* panel = ui::Panel(popup, "Panel", {kCenter, {900, 1500}, {0, -40}}, eng::mathf::Rgb(255, 247, 250), 64.0f);
  eng::GameObject* p = panel->gameObject();
  ui::Panel(p, "TitleBand", {kTop, {900, 190}, {0, -95}}, eng::mathf::Rgb(255, 226, 238), 64.0f)->raycastTarget = false;
  ui::LocalizedLabel(p, "Title", "items_title", 70, kPlum, {kTop, {640, 120}, {-50, -95}}, true);
  eng::Text* list = ui::Label(p, "List", "", 50, kLavender, {kCenter, {780, 1220}, {0, -40}});
  list->resizeTextForBestFit = true;
  list->resizeTextMinSize = 24;
  list->lineSpacing = 1.1f;
  items->mText = list;
  close = ui::Button(p, "CloseButton", "X", {kTopRight, {110, 110}, {-70, -70}}, kPink, false, 60)->gameObject();
  return items;
}
