#include "preparation/PowderingUiHandler.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "framework/PlayPhaseReports.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PreparationNames.h"
#include "progress/ItemPictures.h"
#include "progress/Progress.h"
#include "services/AbTest.h"
#include "services/DNVelaManager.h"
#include "services/ZephAnalyticsManager.h"
#include "services/ZephManager.h"

namespace {

// Accepts a null item and returns null when the part is absent, so callers can chain it without
// checks of their own.
eng::GameObject* Part(eng::GameObject* item, std::string_view name) {
  eng::Transform* t = item ? item->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Turns an item name back into its enum value by comparing it with the text of each value from 0
// to N - 1, so the enum has to be numbered without gaps. An unknown name gives nullopt.
template <class E, int N>
std::optional<E> Parse(std::string_view name) {
  for (int i = 0; i < N; ++i) {
    if (name == ToString(static_cast<E>(i))) return static_cast<E>(i);
  }
  return std::nullopt;
}

// Glowing twins of the powders are offered (a scene switch of the variant test).
bool GlowNormalProgress() {
  const AbTest* ab = AbTest::inst();
  return ab && ab->glow_normal_progress;
}

bool GlowTabSelectsGlow() {
  const AbTest* ab = AbTest::inst();
  return ab && ab->glow_tab;
}

void Tint(eng::Button* button, eng::Color color) {
  if (!button) return;
  if (auto* image = button->GetComponent<eng::Image>()) image->color = color;
}

}  // namespace

bool PowderingUiHandler::IsGlowPowder(std::string_view name) {
  for (Powder powder : kGlowPowders) {
    if (name == ToString(powder)) return true;
  }
  return false;
}

// Only the first child's name counts, so an item is recognised as glowing only after its marker
// has been both renamed and moved to the front.
bool PowderingUiHandler::IsGlowItem(const eng::GameObject* item) {
  if (!item || item->transform().childCount() == 0) return false;
  return item->transform().GetChild(0)->gameObject()->name() == kGlowName;
}

// Turns a freshly built item into a glowing one by renaming and showing its marker. A null item,
// or one without a marker, is left alone.
void PowderingUiHandler::MakeGlowTwin(eng::GameObject* item) {
  eng::GameObject* marker = Part(item, kGlowMarker);
  if (!marker) marker = Part(item, kGlowName);
  if (!marker) return;
  marker->SetName(kGlowName);
  marker->SetActive(true);
}

// The renamed marker is looked for first, so this works for plain items and for glowing twins
// alike.
void PowderingUiHandler::MoveMarkerFirst(eng::GameObject* item) {
  eng::GameObject* marker = Part(item, kGlowName);
  if (!marker) marker = Part(item, kGlowMarker);
  if (marker) marker->transform().SetAsFirstSibling();
}

void PowderingUiHandler::OnEnable() {
  StepEndMessage::OnEnable();
  _button.clear();
  // The request must be read before the level is prepared, because NormalLevel fills the bubble
  // from it.
  request = Progress::Instance().GetNextCustomerRequest();
  if (Progress::Instance().IS_VIP_LEVEL()) {
    VipLevel();
  } else {
    NormalLevel();
  }
  if (avoidTouchPanel) avoidTouchPanel->SetActive(true);
  // Both panels start closed whatever was open before; ActivatePowderUi of the step handler
  // decides which one opens.
  if (powderSelectionPanel) powderSelectionPanel->SetActive(false);
  if (nailSelectionPanel) nailSelectionPanel->SetActive(false);
  ShowRequestBubble(false);
}

void PowderingUiHandler::OnDisable() {
  _button.clear();
  // Going back to the normal tab also relocks what the glow tab had unlocked.
  OnGlowingtabDisable();
}

void PowderingUiHandler::ClearItems() {
  for (eng::GameObject* container : {contentPanel, nailShapeContentPanel}) {
    if (!container) continue;
    // Counting upwards relies on Destroy leaving the children in the list for the moment; the tab
    // methods skip such items with isDestroying.
    for (int i = 0; i < container->transform().childCount(); ++i) {
      eng::Destroy(container->transform().GetChild(i)->gameObject());
    }
  }
}

void PowderingUiHandler::NormalLevel() {
  ClearItems();
  if (GlowNormalProgress()) ResetGlowBadge();
  ShowRequest();
}

// The bubble's glow badge sits last and hidden until a glowing powder is asked for.
void PowderingUiHandler::ResetGlowBadge() {
  if (!customerRequestPanel) return;
  eng::Transform& bubble = customerRequestPanel->transform();
  if (bubble.childCount() < 2) return;
  eng::GameObject* badge = bubble.GetChild(1)->gameObject();
  // ShowRequest puts the badge at index 1; the name check keeps some other child there from being
  // hidden and moved.
  if (badge->name() != kGlowName) return;
  badge->SetActive(false);
  badge->transform().SetAsLastSibling();
}

void PowderingUiHandler::ShowRequest() {
  if (!customerRequestPanel) return;
  eng::GameObject* nail = Part(customerRequestPanel, "img_nail");
  eng::GameObject* powder = Part(customerRequestPanel, "img_powder");
  eng::Assets& assets = runtime().assets();
  if (request.isNailInRequest) {
    if (nail) nail->SetActive(true);
    if (powder) powder->SetActive(false);
    if (auto* img = nail ? nail->GetComponent<eng::Image>() : nullptr) {
      img->sprite = assets.Load<eng::Sprite>(item_pictures::RequestNail(request.nailShape));
    }
  } else if (request.isPowderInRequest) {
    if (powder) powder->SetActive(true);
    if (nail) nail->SetActive(false);
    if (auto* img = powder ? powder->GetComponent<eng::Image>() : nullptr) {
      img->sprite = assets.Load<eng::Sprite>(item_pictures::PowderTin(request.powder));
    }
    if (!GlowNormalProgress()) return;
    eng::Transform& bubble = customerRequestPanel->transform();
    if (IsGlowPowder(ToString(request.powder)) && bubble.childCount() > 0) {
      eng::GameObject* badge = bubble.GetChild(bubble.childCount() - 1)->gameObject();
      badge->SetActive(true);
      badge->SetName(kGlowName);
      badge->transform().SetSiblingIndex(1);
    } else {
      ResetGlowBadge();
    }
  }
}

void PowderingUiHandler::VipLevel() {
  // Every shape and every powder is free for a VIP customer.
  ClearItems();
  for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
    const auto shape = static_cast<NailShape>(i);
    NewItem(pf_nailShape, nailShapeContentPanel, ToString(shape), item_pictures::NailShapeImage(shape));
  }
  // With glowing twins on, the six glow powders are offered only in their glowing form.
  const bool twins = GlowNormalProgress() && !Progress::Instance().IS_LayeredNails_LEVEL();
  for (int i = POWDER_COUNT - 1; i >= 0; --i) {
    const auto powder = static_cast<Powder>(i);
    const char* name = ToString(powder);
    const std::string picture = item_pictures::PowderTin(powder);
    eng::GameObject* plain = NewItem(pf_powder, contentPanel, name, picture);
    MoveMarkerFirst(plain);
    if (!twins || !plain) continue;
    const bool glows = IsGlowPowder(name);
    if (glows) plain->SetActive(false);
    eng::GameObject* twin = NewItem(pf_powder, contentPanel, name, picture);
    MakeGlowTwin(twin);
    MoveMarkerFirst(twin);
    if (!glows) twin->SetActive(false);
  }
}

eng::GameObject* PowderingUiHandler::NewItem(eng::GameObject* pf, eng::GameObject* container, const std::string& name,
                                             const std::string& picture) {
  if (!pf || !container) return nullptr;
  eng::GameObject* item = gameObject()->scene()->Instantiate(*pf, &container->transform());
  item->SetName(name);
  item->SetActive(true);
  if (auto* id = Part(item, "id")) {
    if (auto* text = id->GetComponent<eng::Text>()) text->text = name;
  }
  if (auto* img = Part(item, "img")) {
    if (auto* image = img->GetComponent<eng::Image>()) image->sprite = runtime().assets().Load<eng::Sprite>(picture);
  }
  for (const char* hidden : {"Lock", powdering_step::kTryButton, "UnlockLabel"}) {
    if (auto* part = Part(item, hidden)) part->SetActive(false);
  }
  const bool shape = container == nailShapeContentPanel;
  if (auto* button = item->GetComponent<eng::Button>()) {
    button->interactable = true;
    // The handlers die with the item, so they may hold it.
    button->onClick.Add(item, [this, name, shape, item] {
      if (shape) {
        SelectNail(name);
      } else {
        SelectPowder(name, IsGlowItem(item));
      }
    });
  }
  if (auto* tryPart = Part(item, powdering_step::kTryButton)) {
    if (auto* tryButton = tryPart->GetComponent<eng::Button>()) {
      tryButton->onClick.Add(item, [this, name, shape, item] {
        if (shape) {
          TryLockedNail(name);
        } else {
          TryLockedPowder(name, IsGlowItem(item));
        }
      });
    }
  }
  return item;
}

std::string PowderingUiHandler::UnlockDayLabel(const std::string& caption, int day) {
  return LocalizationManager::UnlockDayLabel(caption, day);
}

void PowderingUiHandler::Lock(eng::GameObject* item, int unlockDay) {
  if (!item) return;
  if (auto* button = item->GetComponent<eng::Button>()) button->interactable = false;
  if (auto* lock = Part(item, "Lock")) lock->SetActive(true);
  if (auto* label = Part(item, "UnlockLabel")) {
    label->SetActive(true);
    const LocalizationManager* loc = LocalizationManager::instance();
    const std::string caption = loc ? loc->GetLocalizedValue("unlock_on_day") : "Day";
    if (auto* text = label->GetComponent<eng::Text>()) text->text = UnlockDayLabel(caption, unlockDay);
  }
  if (auto* tryPart = Part(item, powdering_step::kTryButton)) {
    tryPart->SetActive(true);
    if (auto* tryButton = tryPart->GetComponent<eng::Button>()) _button.push_back(tryButton);
  }
}

void PowderingUiHandler::CheckAds() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  // The whole list is checked, so a call after each locked item covers the earlier buttons again.
  for (eng::Button* button : _button) vela->CheckAdReady(kAdTitle, button->gameObject());
}

void PowderingUiHandler::ShowRequestBubble(bool show) {
  if (customerRequestPanel) customerRequestPanel->SetActive(show);
}

void PowderingUiHandler::OpenNailPanel() {
  const Progress& progress = Progress::Instance();
  const bool vip = progress.IS_VIP_LEVEL();
  if (request.isNailInRequest && !vip) ShowRequestBubble(true);
  if (nailSelectionPanel) nailSelectionPanel->SetActive(true);
  if (vip) return;
  // The requested shape always comes first, and free.
  if (request.isNailInRequest) {
    NewItem(pf_nailShape, nailShapeContentPanel, ToString(request.nailShape), item_pictures::NailShapeImage(request.nailShape));
  }
  for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
    const auto shape = static_cast<NailShape>(i);
    if (request.isNailInRequest && shape == request.nailShape) continue;
    const char* name = ToString(shape);
    eng::GameObject* item = NewItem(pf_nailShape, nailShapeContentPanel, name, item_pictures::NailShapeImage(shape));
    if (progress.GetNailShapeStatus(shape) != ItemStatus::Locked) continue;
    Lock(item, progress.GetNailUnlockAtLevel(shape));
    SendAnalyticsEvent("rvImpression", "nailTry", name, "tryNail");
    CheckAds();
  }
}

void PowderingUiHandler::OpenPowderPanel() {
  OnGlowingtabEnable();
  const Progress& progress = Progress::Instance();
  const bool vip = progress.IS_VIP_LEVEL();
  if (request.isPowderInRequest && !vip) ShowRequestBubble(true);
  if (powderSelectionPanel) powderSelectionPanel->SetActive(true);
  if (vip) return;
  const bool twins = GlowNormalProgress();
  if (request.isPowderInRequest) {
    // The requested powder comes first and free; a requested glow powder is offered glowing.
    const char* name = ToString(request.powder);
    eng::GameObject* item = NewItem(pf_powder, contentPanel, name, item_pictures::PowderTin(request.powder));
    if (twins && IsGlowPowder(name)) MakeGlowTwin(item);
    MoveMarkerFirst(item);
  }
  for (int i = 0; i < POWDER_COUNT; ++i) {
    const auto powder = static_cast<Powder>(i);
    if (request.isPowderInRequest && powder == request.powder) continue;
    const char* name = ToString(powder);
    const std::string picture = item_pictures::PowderTin(powder);
    eng::GameObject* item = NewItem(pf_powder, contentPanel, name, picture);
    eng::GameObject* twin = twins ? NewItem(pf_powder, contentPanel, name, picture) : nullptr;
    MakeGlowTwin(twin);
    if (progress.GetPowderStatus(powder) == ItemStatus::Locked) {
      const int day = progress.GetPowderUnlockAtLevel(powder);
      Lock(item, day);
      if (!twins) SendAnalyticsEvent("rvImpression", "powderTry", name, "tryPowder");
      CheckAds();
      if (twin) {
        Lock(twin, day);
        if (auto* tryPart = Part(twin, powdering_step::kTryButton)) {
          if (auto* tryButton = tryPart->GetComponent<eng::Button>()) tryButton->interactable = ZephManager::IsRewardAdReady();
        }
      }
    }
    if (twin) {
      MoveMarkerFirst(twin);
      if (!IsGlowPowder(name)) {
        SendAnalyticsEvent("rvImpression", "powderTry", name, "tryPowder");
        twin->SetActive(false);
      } else {
        if (item) item->SetActive(false);
        SendAnalyticsEvent("rvImpression", "Glow_powder_Try", name, "glow_RV_sample");
      }
    }
    MoveMarkerFirst(item);
  }
}

void PowderingUiHandler::OnGlowingtabEnable() {
  if (DNVelaManager* vela = DNVelaManager::instance(); vela && glow_btn) vela->CheckAdReady(kAdTitle, glow_btn->gameObject());
  // Layered nails keep their own looks: no glow tab.
  if (Progress::Instance().IS_LayeredNails_LEVEL()) return;
  SendAnalyticsEvent("rvImpression", "Glow_powder_tab", "Glow_Powder", "glow_RV_tab");
  if (buttonContainer) buttonContainer->SetActive(true);
  ChangePowderTab(0);
  // Each opening of the powder panel starts with the glow tab unpaid.
  GlowTabRvWatched = false;
  // The glow tab button depends on an ad as well, so it joins the list until an ad has been
  // watched.
  if (glow_btn) _button.push_back(glow_btn);
}

void PowderingUiHandler::OnGlowingtabDisable() {
  if (buttonContainer) buttonContainer->SetActive(false);
  ChangePowderTab(0);
}

// Index 0 is the normal tab and needs no ad; any other index means the glow tab.
void PowderingUiHandler::ChangePowderTab(int i) {
  if (i == 0) {
    ShowNormalTab();
    return;
  }
  // A tap on the tab that is already open must not start another ad.
  if (glowtab) return;
  // One video opens the glow tab for the rest of the level.
  if (GlowTabRvWatched) {
    ShowGlowTab();
    return;
  }
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  vela->OnShowAd(kAdTitle, [this] {
    GlowTabRvWatched = true;
    // Once paid for, the button leaves the list, so ToggleRewardedAdButton can no longer disable
    // it.
    std::erase(_button, glow_btn);
    ShowGlowTab();
  });
}

// Opens the glow tab through ZephManager instead of DNVelaManager and reports the click before the
// ad and the reward after it. The tab opens only from the callback.
void PowderingUiHandler::GetGlowPowderTab() {
  SendAnalyticsEvent("rvClicked", "Glow_powder_tab", "Glow_Powder", "glow_RV_tab");
  ZephManager::ShowRewardingAd("glow_RV_tab", [this] {
    std::erase(_button, glow_btn);
    GlowTabRvWatched = true;
    SendAnalyticsEvent("rvWatched", "Glow_powder_tab", "Glow_Powder", "glow_RV_tab");
    ShowGlowTab();
  });
}

void PowderingUiHandler::ShowLocked(eng::GameObject* item, bool locked) {
  if (auto* button = item->GetComponent<eng::Button>()) button->interactable = !locked;
  for (const char* part : {"Lock", powdering_step::kTryButton, "UnlockLabel"}) {
    if (auto* p = Part(item, part)) p->SetActive(locked);
  }
}

void PowderingUiHandler::ShowNormalTab() {
  Tint(glow_btn, GlowDeactive_col);
  Tint(normal_btn, NormalActive_col);
  if (PowderPanle_img) PowderPanle_img->color = NormalPanle_col;
  // Remembered before the flag is cleared, because visibility is only restored when the glow tab
  // was really open.
  const bool wasGlow = glowtab;
  glowtab = false;
  if (!GlowNailContainer) return;
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  std::vector<std::string> glowing;  // powders that have a glowing twin in the list
  for (eng::Transform* t : GlowNailContainer->transform().children()) {
    if (IsGlowItem(t->gameObject())) glowing.push_back(t->gameObject()->name());
  }
  for (eng::Transform* t : GlowNailContainer->transform().children()) {
    eng::GameObject* item = t->gameObject();
    if (item->isDestroying()) continue;
    const std::string& name = item->name();
    const bool relock = std::find(glowpowderUnlock.begin(), glowpowderUnlock.end(), name) != glowpowderUnlock.end();
    // The match is by name, so a plain item and its twin are locked again together.
    if (!vip && relock) ShowLocked(item, true);
    if (!wasGlow) continue;
    // Back to the list as it was built: a glow powder shows its glowing twin, every other
    // powder its plain item.
    const bool twin = IsGlowItem(item);
    const bool hasTwin = std::find(glowing.begin(), glowing.end(), name) != glowing.end();
    // A glow powder without a twin in the list still shows its plain item, so it does not vanish
    // from the normal tab.
    const bool shown = twin ? IsGlowPowder(name) : !(IsGlowPowder(name) && hasTwin);
    // ShowGlowTab switches the marker on, so it is taken off plain items again here.
    if (!twin) {
      if (auto* marker = Part(item, kGlowMarker)) marker->SetActive(false);
    }
    item->SetActive(shown);
  }
  // The relocking is done; a name left here would be locked again on the next switch.
  glowpowderUnlock.clear();
}

void PowderingUiHandler::ShowGlowTab() {
  Tint(normal_btn, NormalDeactive_col);
  Tint(glow_btn, GlowActiv_col);
  if (PowderPanle_img) PowderPanle_img->color = GlowPanle_col;
  glowtab = true;
  if (!GlowNailContainer) return;
  // One item per glowing powder, its glowing twin where the list has one, all unlocked.
  std::vector<std::string> shown;
  std::vector<eng::GameObject*> items;
  for (eng::Transform* t : GlowNailContainer->transform().children()) {
    if (!t->gameObject()->isDestroying()) items.push_back(t->gameObject());
  }
  // Glowing items move to the front, so the duplicate check below keeps the twin and hides the
  // plain item. The stable partition leaves the order otherwise unchanged.
  std::stable_partition(items.begin(), items.end(), [](eng::GameObject* item) { return IsGlowItem(item); });
  for (eng::GameObject* item : items) {
    const std::string& name = item->name();
    const bool duplicate = std::find(shown.begin(), shown.end(), name) != shown.end();
    if (!IsGlowPowder(name) || duplicate) {
      item->SetActive(false);
      continue;
    }
    shown.push_back(name);
    auto* button = item->GetComponent<eng::Button>();
    // This must be read before ShowLocked enables the button, or no locked powder would be
    // remembered for ShowNormalTab.
    if (button && !button->interactable) glowpowderUnlock.push_back(name);
    if (auto* marker = Part(item, kGlowMarker)) marker->SetActive(true);
    ShowLocked(item, false);
    item->SetActive(true);
  }
}

void PowderingUiHandler::OnGlowPowderButton() {
  // The bound follows the size of the table, so a longer kGlowPowders is drawn from in full
  // without a change here.
  const Powder powder = kGlowPowders[runtime().random().Range(0, static_cast<int>(std::size(kGlowPowders)))];
  SelectPowder(ToString(powder), true);
}

void PowderingUiHandler::SelectNail(std::string_view nail_name) {
  Progress& progress = Progress::Instance();
  // An unknown name leaves the stored shape as it was, and the flow still goes on to the powders.
  if (auto shape = Parse<NailShape, NAIL_SHAPE_COUNT>(nail_name)) progress.SelectedNailShape = *shape;
  if (nailSelectionPanel) nailSelectionPanel->SetActive(false);
  OpenPowderPanel();
  // OpenPowderPanel can show the bubble but never hides it, so a bubble left from the shape choice
  // is settled here.
  ShowRequestBubble(request.isPowderInRequest && !progress.IS_VIP_LEVEL());
}

void PowderingUiHandler::SelectPowder(std::string_view powder_name, bool glow) {
  const auto powder = Parse<Powder, POWDER_COUNT>(powder_name);
  // An unknown name changes nothing and leaves the panel open.
  if (!powder) return;
  // Whatever is taken from the glow tab glows.
  if (GlowTabSelectsGlow() && glowtab) glow = true;
  Progress& progress = Progress::Instance();
  selectedPowder = *powder;
  progress.SelectedPowder = *powder;
  // Both matches with the request are scored here, at the powder choice.
  if (_playPhasesControl) {
    if (request.isPowderInRequest && request.powder == *powder) _playPhasesControl->starRatingCounter += 1;
    // The shape is read from Progress, so SelectNail must have stored it by now. Matching both
    // requests adds 2, matching one adds 1.
    if (request.isNailInRequest && request.nailShape == progress.SelectedNailShape) _playPhasesControl->starRatingCounter += 1;
  }
  if (powderStepHandler) {
    powderStepHandler->SpawnPowderNail(*powder, progress.SelectedNailShape, glow);
    // This keeps the step's animation event from opening a selection panel again.
    powderStepHandler->isPowderSelected = true;
  }
  if (powderSelectionPanel) powderSelectionPanel->SetActive(false);
  ShowRequestBubble(false);
}

void PowderingUiHandler::TryLockedNail(std::string_view name) {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  // The callback may run after the caller's text is gone, so it holds its own copy and not the
  // view.
  std::string shape(name);
  vela->OnShowAd(kAdTitle, [this, shape] {
    SendAnalyticsEvent("rvClicked", "nailTry", shape, "tryNail");
    // The ad grants this one choice; the item's saved status is not touched here.
    SelectNail(shape);
    SendAnalyticsEvent("rvWatched", "nailTry", shape, "tryNail");
  });
}

void PowderingUiHandler::TryLockedPowder(std::string_view name, bool glowItem) {
  // Glowing items have their own ad placement and their own analytics names.
  if (glowItem && GlowNormalProgress()) {
    TryGlowLockedPowder(name);
    return;
  }
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  std::string powder(name);
  vela->OnShowAd(kAdTitle, [this, powder] {
    SendAnalyticsEvent("rvClicked", "powderTry", powder, "tryPowder");
    // The false is not final: SelectPowder can still turn the glow on while the glow tab is open.
    SelectPowder(powder, false);
    SendAnalyticsEvent("rvWatched", "powderTry", powder, "tryPowder");
  });
}

void PowderingUiHandler::TryGlowLockedPowder(std::string_view name) {
  std::string powder(name);
  SendAnalyticsEvent("rvClicked", "Glow_powder_Try", powder, "glow_RV_sample");
  ZephManager::ShowRewardingAd("glow_RV_sample", [this, powder] {
    // The glowing powder is selected only from the reward callback; the click has been reported
    // already.
    SelectPowder(powder, true);
    SendAnalyticsEvent("rvWatched", "Glow_powder_Try", powder, "glow_RV_sample");
  });
}

void PowderingUiHandler::ToggleRewardedAdButton(bool isReady) {
  eng::Debug::Log("RV BUTTON ::" + std::to_string(_button.size()));
  // The list holds bare pointers, so it must contain only live buttons; OnEnable and OnDisable
  // empty it.
  for (eng::Button* button : _button) button->interactable = isReady;
}

void PowderingUiHandler::SendAnalyticsEvent(std::string_view eventName, std::string_view awardType,
                                            std::string_view award_name, std::string_view location) const {
  EventParams params;
  params.Set("lastMissionID", Progress::Instance().GlobalLevel());
  params.Set("awardType", awardType);
  params.Set("awardName", award_name);
  params.Set("location", location);
  // A watched ad reports an amount of 1; the other events report whether a rewarded ad was ready,
  // as 1 or 0.
  if (eventName == "rvWatched") {
    params.Set("amount", 1);
  } else {
    params.Set("adReady", ZephManager::IsRewardAdReady() ? 1 : 0);
  }
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
}

