#include "meta/SalonUi.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/EventParams.h"
#include "services/ZephAnalyticsManager.h"

namespace {

// These indices pick the track in TrackOf and TrackName, where a value other than the first two is
// treated as the floor.
constexpr int kInterior = 0;
constexpr int kWall = 1;
constexpr int kFloor = 2;
// How far and how fast the arrows over affordable upgrades bounce (canvas units, seconds).
constexpr float kArrowBounce = 22.0f;
constexpr float kArrowHalfPeriod = 0.45f;

const eng::Color kTintWhite = eng::mathf::Rgb(255, 255, 255);
const eng::Color kTintGray = eng::mathf::Rgb(150, 150, 150);

void Show(eng::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

void SetInteractable(eng::Button* b, bool on) {
  if (b) b->interactable = on;
}

void TintParent(eng::Component* c, eng::Color color) {
  if (!c) return;
  eng::Transform* parent = c->transform().parent();
  if (!parent) return;
  if (auto* image = parent->gameObject()->GetComponent<eng::Image>()) image->color = color;
}

void ShowFirstChild(eng::Component* c, bool shown) {
  if (c && c->transform().childCount() > 0) c->transform().GetChild(0)->gameObject()->SetActive(shown);
}

void ShowChild(eng::Component* c, const char* name, bool shown) {
  if (!c) return;
  if (eng::Transform* child = c->transform().Find(name)) child->gameObject()->SetActive(shown);
}

void SetPrice(eng::Button* buy, int price) {
  if (!buy) return;
  eng::Transform* label = buy->transform().Find("btn");
  eng::Text* text = label ? label->gameObject()->GetComponent<eng::Text>() : nullptr;
  if (text) text->text = std::to_string(price);
}

std::string Localised(const std::string& key, const std::string& fallback) {
  // Until the localisation manager exists and is ready the caller's fallback is used, so a track
  // at level 3 reads "Level 3".
  LocalizationManager* loc = LocalizationManager::instance();
  return loc && loc->GetIsReady() ? loc->GetLocalizedValue(key) : fallback;
}

}  // namespace

void SalonUi::Awake() {
  // The subscriptions stay in place while the screen is hidden, so LevelChanged can still clear
  // the seen flags then; UpdateView has its own check for such calls.
  Progress& p = Progress::Instance();
  p.OnSalonUpgraded.Add(this, &SalonUi::UpdateView);
  p.OnCurrencyChanged.Add(this, &SalonUi::UpdateView);
  p.OnCurrentMilestoneChanged.Add(this, &SalonUi::LevelChanged);
  p.OnCurrentLevelChanged.Add(this, &SalonUi::LevelChanged);
}

void SalonUi::OnDestroy() {
  Progress& p = Progress::Instance();
  p.OnSalonUpgraded.RemoveAll(this);
  p.OnCurrencyChanged.RemoveAll(this);
}

void SalonUi::OnEnable() {
  _button.clear();
  if (DNVelaManager* vela = DNVelaManager::instance()) {
    for (eng::Button* b : {btn_watchAdInterior, btn_watchAdWall, btn_watchAdFloor}) {
      if (b) vela->CheckAdReady(LEVEL_UP_PLACEMENT, b->gameObject());
    }
  }
  // Must come before UpdateView, which reports an impression for each flag still false. The seen
  // flags are left alone, so reopening the screen does not bring a used video back.
  isInteriorRewardImpression = isWallRewardImpression = isFloorRewardImpression = false;
  UpdateView();
  SetDayLabel();
  StartArrows();
}

void SalonUi::OnDisable() {
  _button.clear();
  // The arrow tweens loop without end, so they are stopped here and started afresh by OnEnable.
  for (eng::GameObject* arrow : {bouncingArrowInterior, bouncingArrowWall, bouncingArrowFloor}) {
    if (arrow) eng::Tweens::Kill(arrow);
  }
}

// --- Refreshing ---

SalonUi::Track SalonUi::TrackOf(int index) {
  const Progress& p = Progress::Instance();
  switch (index) {
    case kInterior:
      return {kInterior, btn_buyInterior, btn_watchAdInterior, mInteriorLevel, mInteriorName, bouncingArrowInterior,
              &isInteriorRewardImpression, &isInteriorRewardSeen, &OnInteriorUpgradeRewarded,
              InteriorUpgradeLocation, p.InteriorLevel(), INTERIOR_MAX_LEVEL, p.GetInteriorPrice(), txt_freeReasonInterior};
    case kWall:
      return {kWall, btn_buyWall, btn_watchAdWall, mWallLevel, mWallName, bouncingArrowWall, &isWallRewardImpression,
              &isWallRewardSeen, &OnWallUpgradeRewarded, WallUpgradeLocation, p.WallLevel(), WALL_MAX_LEVEL,
              p.GetWallPrice(), txt_freeReasonWall};
    default:
      return {kFloor, btn_buyFloor, btn_watchAdFloor, mFloorLevel, mFloorName, bouncingArrowFloor, &isFloorRewardImpression,
              &isFloorRewardSeen, &OnFloorUpgradeRewarded, FloorUpgradeLocation, p.FloorLevel(), FLOOR_MAX_LEVEL,
              p.GetFloorPrice(), txt_freeReasonFloor};
  }
}

// The name of the track's value at 1-based `position` (level 1 is "InteriorA").
std::string SalonUi::TrackName(int index, int position) {
  // Position 1 gives value 0, the first name. A position below 1 or past the last interior value
  // comes back as the number itself, so 0 reads "0".
  const int value = position - 1;
  if (value < 0 || value > static_cast<int>(Interior::InteriorF)) return std::to_string(position);
  switch (index) {
    case kInterior: return ToString(static_cast<Interior>(value));
    case kWall: return ToString(static_cast<Wall>(value));
    default: return ToString(static_cast<Floor>(value));
  }
}

std::string SalonUi::TrackNameKey(int index, int position) {
  const std::string name = TrackName(index, position);  // "InteriorA"
  const char* track = index == kInterior ? "interior" : index == kWall ? "wall" : "floor";
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name.back())));
  return std::string("salon_") + track + "_" + letter;
}

void SalonUi::UpdateView() {
  // A hidden screen is refreshed when it opens; meanwhile nothing is offered or reported.
  if (!isActiveAndEnabled()) return;
  const int currency = Progress::Instance().Currency();
  for (int index : {kInterior, kWall, kFloor}) {
    Track t = TrackOf(index);
    if (t.level) t.level->text = Localised("level", "Level ") + std::to_string(t.current);
    if (DNVelaManager* vela = DNVelaManager::instance()) {
      vela->OnTjCustom("self_InGame", "level", std::to_string(t.current));
    }
    if (t.current < t.maxLevel) {
      if (t.name) t.name->text = Localised(TrackNameKey(index, t.current), TrackName(index, t.current));
      RefreshTrack(t, currency);
    } else {
      // Opened already finished (after a restart) the label has no last name yet: the last one bought.
      if (t.name && t.name->text.empty()) {
        t.name->text = Localised(TrackNameKey(index, t.maxLevel - 1), TrackName(index, t.maxLevel - 1));
      }
      ShowFinishedTrack(t);
    }
  }
}

void SalonUi::RefreshTrack(Track& t, int currency) {
  SetPrice(t.buy, t.price);
  Show(t.buy, true);
  SetInteractable(t.buy, true);
  ShowFirstChild(t.buy, true);
  ShowChild(t.buy, "Max", false);
  TintParent(t.buy, kTintWhite);
  ShowFirstChild(t.watchAd, true);
  ShowFreeReason(t, nullptr);
  if (currency >= t.price) {
    Show(t.arrow, true);
    Show(t.watchAd, false);
    TintParent(t.watchAd, kTintWhite);
    return;
  }
  // Short of coins: the buy button gives way to the free upgrade for a video.
  Show(t.buy, false);
  Show(t.arrow, false);
  bool videoReady = true;
  if (DNVelaManager* vela = DNVelaManager::instance(); vela && t.watchAd) {
    vela->CheckAdReady(LEVEL_UP_PLACEMENT, t.watchAd->gameObject());
    videoReady = vela->CheckAdReady(LEVEL_UP_PLACEMENT);
  }
  if (*t.seen) {
    SetInteractable(t.watchAd, false);
    TintParent(t.watchAd, kTintGray);
    ShowFreeReason(t, FREE_USED_KEY);
    return;
  }
  if (!videoReady) ShowFreeReason(t, FREE_NO_VIDEO_KEY);
  if (t.watchAd && std::find(_button.begin(), _button.end(), t.watchAd) == _button.end()) _button.push_back(t.watchAd);
  if (!*t.impression) {
    SendAnalyticsEvent("rvImpression", "skins", TrackName(t.index, t.current), t.location);
    *t.impression = true;
  }
  SetInteractable(t.watchAd, true);
  TintParent(t.watchAd, kTintWhite);
}

// A finished track keeps its last name; its buttons stay, greyed and empty. The video button
// goes away: there is nothing left to give for it.
void SalonUi::ShowFinishedTrack(Track& t) {
  Show(t.buy, true);
  TintParent(t.buy, kTintGray);
  SetInteractable(t.buy, false);
  ShowFirstChild(t.buy, false);
  ShowChild(t.buy, "Max", true);
  ShowFirstChild(t.watchAd, false);
  SetInteractable(t.watchAd, false);
  Show(t.watchAd, false);
  Show(t.arrow, false);
  ShowFreeReason(t, nullptr);
  _button.erase(std::remove(_button.begin(), _button.end(), t.watchAd), _button.end());
}

void SalonUi::ShowFreeReason(const Track& t, const char* key) {
  if (!t.reason) return;
  if (key) t.reason->text = Localised(key, std::string_view(key) == FREE_USED_KEY ? "Used until the next customer" : "No video ready");
  t.reason->gameObject()->SetActive(key != nullptr);
}

// Gives each track its free video upgrade back. Only the flags change here; the buttons follow at
// the next UpdateView.
void SalonUi::LevelChanged() { isInteriorRewardSeen = isWallRewardSeen = isFloorRewardSeen = false; }

void SalonUi::ToggleRewardedAdButton(bool isReady) {
  for (eng::Button* b : _button) SetInteractable(b, isReady);
  for (int index : {kInterior, kWall, kFloor}) {
    const Track t = TrackOf(index);
    if (std::find(_button.begin(), _button.end(), t.watchAd) != _button.end())
      ShowFreeReason(t, isReady ? nullptr : FREE_NO_VIDEO_KEY);
  }
  eng::Debug::Log("RV BUTTON ::" + std::to_string(_button.size()));
}

void SalonUi::SetDayLabel() {
  if (!btn_startNewDay) return;
  eng::Transform* day = btn_startNewDay->transform().Find("Day");
  eng::Text* text = day ? day->gameObject()->GetComponent<eng::Text>() : nullptr;
  if (!text) return;
  std::string label = Localised(DAY_FORMAT_KEY, "Day {0}");
  if (label.find("{0}") == std::string::npos) label = "Day {0}";
  label.replace(label.find("{0}"), 3, std::to_string(Progress::Instance().CurrentMilestone()));
  text->text = label;
}

void SalonUi::StartArrows() {
  for (eng::GameObject* arrow : {bouncingArrowInterior, bouncingArrowWall, bouncingArrowFloor}) {
    auto* rect = arrow ? arrow->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) continue;
    // Killed first so that two endless tweens never pull at the same arrow; the position is then
    // reset because a stopped tween can leave it part of the way out.
    eng::Tweens::Kill(arrow);
    // The arrow rests at the middle of its spot and bounces towards its button.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Out 22 units in 0.45 seconds and back in the same time, so a full bounce takes 0.9 seconds.
    eng::Tweens::AnchorPos(*rect, {kArrowBounce, 0.0f}, kArrowHalfPeriod)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
}

// --- Videos ---

void SalonUi::WatchAdForInterior() { WatchAdFor(kInterior); }
void SalonUi::WatchAdForWall() { WatchAdFor(kWall); }
void SalonUi::WatchAdForFloor() { WatchAdFor(kFloor); }

void SalonUi::WatchAdFor(int index) {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  eng::Handle<SalonUi> self(this);
  vela->OnShowAd(LEVEL_UP_PLACEMENT, [self, index] {
    SalonUi* ui = self.get();
    if (!ui) return;
    Track t = ui->TrackOf(index);
    const std::string name = TrackName(index, t.current);
    ui->SendAnalyticsEvent("rvClicked", "skins", name, t.location);
    ui->SendAnalyticsEvent("rvWatched", "skins", name, t.location);
    (*t.rewarded)();
    // One free upgrade per track until the next level or day.
    SetInteractable(t.watchAd, false);
    TintParent(t.watchAd, kTintGray);
    *t.seen = true;
    ShowFreeReason(t, FREE_USED_KEY);
    ui->_button.erase(std::remove(ui->_button.begin(), ui->_button.end(), t.watchAd), ui->_button.end());
  });
}

void SalonUi::SendAnalyticsEvent(std::string_view eventName, std::string_view /*awardType*/,
                                 std::string_view award_name, std::string_view location) {
  // The award type argument is ignored and "skins" is sent in its place. At global level 8 the
  // mission id is 7. Only "rvWatched" carries an amount; other events carry adReady.
  const Progress& p = Progress::Instance();
  EventParams params;
  params.Set("lastMissionID", p.GlobalLevel() - 1);
  params.Set("awardType", "skins");
  params.Set("awardName", std::string(award_name));
  params.Set("location", std::string(location));
  if (eventName == "rvWatched") {
    params.Set("amount", 1);
  } else {
    params.Set("adReady", 1);
  }
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
}

