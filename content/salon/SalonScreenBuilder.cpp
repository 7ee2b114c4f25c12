#include "content/salon/SalonScreenBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/SalonScreenNames.h"
#include "meta/SalonUi.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

const eng::Color kSheet = eng::mathf::Rgb(255, 247, 250, 242);
const eng::Color kRowCard = eng::mathf::Rgb(255, 255, 255);
const eng::Color kBuyGreen = eng::mathf::Rgb(104, 196, 160);
const eng::Color kVideoLilac = eng::mathf::Rgb(168, 126, 222);
const eng::Color kArrowGold = eng::mathf::Rgb(255, 176, 48);

// A right-pointing arrow, white with soft edges, for tinting: a stem behind a wide head.
std::shared_ptr<eng::Sprite> ArrowSprite() {
  constexpr int kSize = 64;
  // Clear pixels are still white, so linear filtering at the edge blends towards white and not
  // into a dark fringe.
  auto tex = std::make_shared<eng::Texture>(kSize, kSize, eng::Color{1, 1, 1, 0});
  tex->filter = eng::Texture::Filter::Linear;
  tex->wrap = eng::Texture::Wrap::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // u across from the middle line, v back from the tip at the right edge.
      const float u = std::abs(y + 0.5f - kSize * 0.5f) / kSize;
      const float v = 1.0f - (x + 0.5f) / kSize;
      // The tip sits at v = 0.04; at the head's back, v = 0.55, the half width is 0.51 * 0.95,
      // about 0.48, so the head nearly fills the texture's height.
      const float head = (v - 0.04f) * 0.95f - u;  // > 0 inside the triangle
      const bool inHead = v < 0.55f && head > 0.0f;
      // Starts at v = 0.5, inside the head, so that no gap opens between the two.
      const bool inStem = v >= 0.5f && v < 0.96f && u < 0.15f;
      float alpha = 0.0f;
      // Times kSize, the distance to the edge counts in pixels, so alpha rises over about one
      // pixel: 0.005 inside gives 0.32.
      if (inHead) alpha = std::clamp(head * kSize, 0.0f, 1.0f);
      // The larger alpha wins, or the stem's soft edge would cut lines into the head where they
      // overlap.
      if (inStem) alpha = std::max(alpha, std::clamp((0.15f - u) * kSize, 0.0f, 1.0f));
      tex->SetPixel(x, y, {1, 1, 1, alpha});
    }
  }
  tex->MarkChanged();
  return std::make_shared<eng::Sprite>(tex);
}

struct TrackRow {
  eng::Text* level = nullptr;
  eng::Text* name = nullptr;
  eng::Button* buy = nullptr;
  eng::Button* watchAd = nullptr;
  eng::GameObject* arrow = nullptr;
  eng::Text* reason = nullptr;
};

// A white holder (the tinted image) with the button inside it.
eng::Button* HeldButton(eng::GameObject* row, const std::string& holderName, const std::string& name, float x,
                        eng::Color color) {
  eng::Image* holder = ui::Panel(row, holderName, {kRight, {260, 146}, {x, -8}}, kWhite, 56.0f);
  holder->raycastTarget = false;
  eng::Image* image = ui::Panel(holder->gameObject(), name, {kCenter, {244, 130}, {0, 0}}, color, 50.0f);
  auto* button = image->gameObject()->AddComponent<eng::Button>();
  button->repeatGuard = eng::Button::kDoubleClickGuard;  // both spend: coins or the track's video
  return button;
}

TrackRow BuildRow(eng::GameObject* sheet, const std::string& track, const std::string& titleKey, float y,
                  const std::shared_ptr<eng::Sprite>& arrowSprite) {
  TrackRow r;
  eng::Image* card = ui::Panel(sheet, track + "Row", {kTop, {1000, 214}, {0, y}}, kRowCard, 48.0f);
  card->raycastTarget = false;
  eng::GameObject* row = card->gameObject();
  auto left = [](eng::Text* t) {
    t->alignment = eng::TextAnchor::MiddleLeft;
    return t;
  };
  left(ui::LocalizedLabel(row, "Title", titleKey, 54, kPlum, {kLeft, {330, 66}, {205, 54}}, true));
  r.level = left(ui::Label(row, "Level", "", 44, kLavender, {kLeft, {330, 56}, {205, -6}}, true));
  r.name = left(ui::Label(row, "Name", "", 40, kLavender, {kLeft, {330, 50}, {205, -60}}));

  r.buy = HeldButton(row, "BuyHolder", salon_screen::BuyButton(track), -420, kBuyGreen);
  eng::GameObject* buy = r.buy->gameObject();
  eng::Text* price = ui::Label(buy, "btn", "0", 58, kWhite, {kCenter, {150, 90}, {30, 0}}, true);
  ui::CoinIcon(price->gameObject(), "Coin", {kLeft, {66, 66}, {-40, 0}});
  eng::Text* max = ui::LocalizedLabel(buy, "Max", "salon_max", 52, kWhite, {kCenter, {220, 90}, {0, 0}}, true);
  max->gameObject()->SetActive(false);

  r.watchAd = HeldButton(row, "VideoHolder", salon_screen::WatchAdButton(track), -140, kVideoLilac);
  eng::GameObject* video = r.watchAd->gameObject();
  eng::Image* disc = ui::Circle(video, "Icon", {kLeft, {84, 84}, {56, 0}}, kWhite);
  disc->raycastTarget = false;
  ui::Label(disc->gameObject(), "Glyph", ">", 52, kVideoLilac, {kCenter, {60, 66}, {4, 0}}, true);
  ui::LocalizedLabel(video, "Label", "salon_free", 46, kWhite, {kCenter, {140, 80}, {44, 0}}, true);
  // Left of the video button, where the arrow of an affordable track would be: why the free
  // upgrade is greyed or gone (a track short of coins shows no arrow).
  r.reason = ui::Label(row, "FreeReason", "", 26, kLavender, {kRight, {230, 96}, {-400, -8}});
  r.reason->resizeTextForBestFit = true;
  r.reason->resizeTextMinSize = 16;
  r.reason->resizeTextMaxSize = 26;
  r.reason->gameObject()->SetActive(false);

  // The arrow points at the buy button from its left; it bounces from the middle of its spot.
  eng::GameObject* spot = row->CreateChild("ArrowSpot");
  ui::Rect(spot, {kRight, {80, 80}, {-605, -8}});
  eng::Image* arrow = ui::Panel(spot, "bouncingArrow" + track, {kCenter, {76, 70}, {0, 0}}, kArrowGold, 0.0f);
  arrow->sprite = arrowSprite;
  arrow->raycastTarget = false;
  r.arrow = arrow->gameObject();
  r.arrow->SetActive(false);
  return r;
}

// `back` and `newDay` come as arguments because SalonUi keeps those two as plain objects, not as
// Button components.
void BindButtons(SalonUi& ui, eng::Button* back, eng::Button* newDay) {
  ui.btn_buyInterior->onClick.Add(&ui, &SalonUi::OnInteriorClicked);
  ui.btn_buyWall->onClick.Add(&ui, &SalonUi::OnWallClicked);
  ui.btn_buyFloor->onClick.Add(&ui, &SalonUi::OnFloorClicked);
  ui.btn_watchAdInterior->onClick.Add(&ui, &SalonUi::WatchAdForInterior);
  ui.btn_watchAdWall->onClick.Add(&ui, &SalonUi::WatchAdForWall);
  ui.btn_watchAdFloor->onClick.Add(&ui, &SalonUi::WatchAdForFloor);
  // A new day starts at the salon front, where its first customer walks in.
  back->onClick.Add(&ui, &SalonUi::OnBackButtonClicked);
  newDay->onClick.Add(&ui, &SalonUi::OnBackButtonClicked);
}

}  // namespace

SalonScreen BuildSalonScreen(eng::GameObject* canvas) {
  SalonScreen s;
  s.root = ui::Stretched(canvas, salon_screen::kScreen);
  s.root->SetActive(false);
  SalonUi& ui = *s.root->AddComponent<SalonUi>();

  eng::Image* title = ui::Panel(s.root, "TitleCard", {kTopLeft, {440, 140}, {250, -100}}, kCard, 60.0f);
  title->raycastTarget = false;
  ui::LocalizedLabel(title->gameObject(), "Title", "hub_salon", 80, kPlum, {kCenter, {400, 120}, {0, 0}}, true);

  eng::Image* sheet = ui::Panel(s.root, "UpgradeSheet", {kBottom, {1080, 920}, {0, 420}}, kSheet, 64.0f);
  eng::GameObject* sh = sheet->gameObject();
  const auto arrow = ArrowSprite();
  const TrackRow interior = BuildRow(sh, salon_screen::kTracks[0], "salon_interior", -140, arrow);
  const TrackRow wall = BuildRow(sh, salon_screen::kTracks[1], "salon_walls", -370, arrow);
  const TrackRow floor = BuildRow(sh, salon_screen::kTracks[2], "salon_floor", -600, arrow);
  ui.mInteriorLevel = interior.level;
  ui.mInteriorName = interior.name;
  ui.btn_buyInterior = interior.buy;
  ui.btn_watchAdInterior = interior.watchAd;
  ui.bouncingArrowInterior = interior.arrow;
  ui.txt_freeReasonInterior = interior.reason;
  ui.mWallLevel = wall.level;
  ui.mWallName = wall.name;
  ui.btn_buyWall = wall.buy;
  ui.btn_watchAdWall = wall.watchAd;
  ui.bouncingArrowWall = wall.arrow;
  ui.txt_freeReasonWall = wall.reason;
  ui.mFloorLevel = floor.level;
  ui.mFloorName = floor.name;
  ui.btn_buyFloor = floor.buy;
  ui.btn_watchAdFloor = floor.watchAd;
  ui.bouncingArrowFloor = floor.arrow;
  ui.txt_freeReasonFloor = floor.reason;

  eng::Button* back = ui::Button(s.root, menu_screens::kBackButton, "hub_back", {kBottom, {520, 150}, {0, 110}}, kPink, true, 66);
  eng::Button* newDay =
      ui::Button(s.root, salon_screen::kStartNewDay, "salon_new_day", {kBottom, {640, 170}, {0, 115}}, kPink, true, 56);
  // The caption moves up to make room for the day under it.
  if (eng::Transform* label = newDay->transform().Find("Label")) {
    label->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0.0f, 28.0f});
  }
  ui::Label(newDay->gameObject(), "Day", "", 44, kWhite, {kCenter, {560, 60}, {0, -40}}, true);
  ui.btn_back = back->gameObject();
  ui.btn_startNewDay = newDay->gameObject();
  BindButtons(ui, back, newDay);
  s.ui = &ui;
  return s;
}
