#include "hub/HubUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/LocalizationManager.h"
#include "framework/LocalizedText.h"
#include "hub/CharacterHandler.h"
#include "hub/HubScreenNames.h"
#include "progress/ItemPictures.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"
#include "services/DNVelaManager.h"
#include "services/ZephAnalyticsManager.h"

namespace {

eng::GameObject* ChildAt(eng::GameObject* object, int index) {
  // An index past the last child gives null, which Show accepts, so a template with fewer children
  // does no harm.
  if (!object || object->transform().childCount() <= index) return nullptr;
  return object->transform().GetChild(index)->gameObject();
}

std::string Localised(const std::string& key, const std::string& fallback) {
  LocalizationManager* loc = LocalizationManager::instance();
  // Until the translations are ready the caller's own text is used.
  return loc && loc->GetIsReady() ? loc->GetLocalizedValue(key) : fallback;
}

// The next-unlock name reads in white on the darker walls, in teal on the light ones.
bool IsDarkWall(int wallLevel) { return wallLevel == 2 || wallLevel == 4 || wallLevel == 5; }

}  // namespace

void HubUi::Awake() {
  UpdateDayText();
  Progress& progress = Progress::Instance();
  progress.OnCurrentLevelChanged.Add(this, &HubUi::OnCurrentLevelChanged);
  progress.OnCurrentMilestoneChanged.Add(this, &HubUi::UpdateDayText);
  if (characterHandler) characterHandler->OnPlayerEntered.Add(this, &HubUi::PlayerEntered);
  subscribed_ = true;
  // Called once by hand, because the event only reports later changes and the screen must start in
  // its waiting state.
  OnCurrentLevelChanged();
}

void HubUi::OnDestroy() {
  // If Awake never ran, nothing was added and Progress need not be touched.
  if (!subscribed_) return;
  Progress& progress = Progress::Instance();
  progress.OnCurrentLevelChanged.Remove(this, &HubUi::OnCurrentLevelChanged);
  progress.OnCurrentMilestoneChanged.Remove(this, &HubUi::UpdateDayText);
  if (characterHandler) characterHandler->OnPlayerEntered.Remove(this, &HubUi::PlayerEntered);
}

void HubUi::OnEnable() {
  // Play waits only while a special customer's offer is up (it may have been left unanswered).
  Show(btn_play, !OfferShown());
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("app_home_show");
  // The caption is the button's third child. A reward of 500 with the fallback word reads
  // "+Bonus$500".
  if (eng::Text* label = ChildAt(btn_rvVIP, 2) ? ChildAt(btn_rvVIP, 2)->GetComponent<eng::Text>() : nullptr) {
    label->text = "+" + Localised("bonus", "Bonus") + "$" + std::to_string(ProgressUtils::GetVipLevelReward());
  }
  if (mUnlockItemName) {
    // Chosen again at each showing, as the wall level may have changed since the last one.
    mUnlockItemName->color = IsDarkWall(Progress::Instance().WallLevel()) ? eng::mathf::Rgb(237, 237, 237)
                                                                           : eng::mathf::Rgb(52, 81, 85);
  }
  Invoke("ShowHT", SHOW_HT_DELAY, [this] { ShowHT(); });
}

bool HubUi::OfferShown() const {
  for (eng::GameObject* o : {btn_rvVIP, btn_rvLayeredNail}) {
    // Tests the button's own switch and not its visibility, so an unanswered offer still counts
    // while the screen above it is hidden.
    if (o && o->activeSelf()) return true;
  }
  return false;
}

void HubUi::OnDisable() {
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnHideVela();
}

void HubUi::ShowHT() {
  // The hub may have been left during the delay; without this test the late call would bring back
  // what OnDisable has just hidden.
  if (!gameObject()->activeInHierarchy()) return;
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnShowVela();
  UpdateDayText();
}

// --- The customer and her request ---

void HubUi::OnCurrentLevelChanged() {
  // No customer of the new level is at the chair yet, so her request, the offers and the menu
  // buttons stay away until PlayerEntered.
  for (eng::GameObject* hidden : {customerRequest, tapToStart, contentDayProgress, btn_rvVIP, btn_skipVIP,
                                  btn_rvLayeredNail, btn_skipLayeredNail, layeredNailHead, layeredNailMessage}) {
    Show(hidden, false);
  }
  ShowMenuButtons(false);
  UpdateDayText();
  UpdateUnlockProgress();
  UpdateCurrentLevelText();
}

void HubUi::PlayerEntered() {
  eng::Debug::Log("Player Entered Finally");
  ShowMenuButtons(true);
  if (Progress::Instance().IS_VIP_LEVEL()) {
    ShowSpecialOffer();
  } else {
    ShowRequest();
  }
}

void HubUi::ShowSpecialOffer() {
  // This flag is read only once the level is known to be special: a layered-nail level is one kind
  // of special level with its own set of widgets.
  if (Progress::Instance().IS_LayeredNails_LEVEL()) {
    for (eng::GameObject* o : {btn_rvLayeredNail, btn_skipLayeredNail, layeredNailHead, layeredNailMessage}) Show(o, true);
  } else {
    SendAnalyticsEvent("rvImpression", "vipLevel", "startVip");
    for (eng::GameObject* o : {btn_rvVIP, btn_skipVIP, vipHead, vipMessage}) Show(o, true);
  }
  // The special customer is started by her video or skipped: Play waits meanwhile.
  Show(btn_play, false);
  Show(progress, false);
  Show(contentDayProgress, false);
}

void HubUi::ShowRequest() {
  for (eng::GameObject* o : {vipHead, vipMessage, btn_skipVIP}) Show(o, false);
  for (eng::GameObject* o : {progress, contentDayProgress, tapToStart, btn_play}) Show(o, true);
  if (!customerRequest) return;
  customerRequest->SetActive(true);
  eng::Transform* back = customerRequest->transform().Find(hub_screen::kRequestBackdrop);
  eng::Transform* nail = back ? back->Find(hub_screen::kRequestNail) : nullptr;
  eng::Transform* powder = back ? back->Find(hub_screen::kRequestPowder) : nullptr;
  CustomerRequest request = Progress::Instance().GetNextCustomerRequest();
  auto showPicture = [this](eng::Transform* image, const std::string& path) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    ShowPicture(image->gameObject()->GetComponent<eng::Image>(), path);
  };
  if (request.isNailInRequest) {
    showPicture(nail, item_pictures::RequestNail(request.nailShape));
    if (powder) powder->gameObject()->SetActive(false);
  } else if (request.isPowderInRequest) {
    showPicture(powder, item_pictures::PowderTin(request.powder));
    if (nail) nail->gameObject()->SetActive(false);
  }
}

void HubUi::OnPlayerClicked() { Show(customerRequest, false); }

void HubUi::ShowMenuButtons(bool shown) {
  for (eng::GameObject* o : {btn_salon, btn_tools, btn_collection, btn_settings}) Show(o, shown);
}

void HubUi::ShowPicture(eng::Image* image, const std::string& path) {
  if (image) image->sprite = runtime().assets().Load<eng::Sprite>(path);
}

// --- The special customer's offer ---

void HubUi::OnVipClicked() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) {
    eng::Debug::LogWarning("HubUi: no publisher facade, the special customer cannot be started");
    return;
  }
  // Nothing changes at the click itself; the level becomes special only if the service calls
  // Reward back.
  vela->OnShowAd(VIP_PLACEMENT, [this] { Reward(); });
}

void HubUi::Reward() {
  // Set before the event, because HubState's handler switches to the play screen from inside it
  // and the level must already count as special by then.
  Progress::Instance().SetIS_VIP_LEVEL(true);
  OnVipStarted();
  // Clears the switches that OfferShown reads, so Play is available the next time the hub is
  // shown.
  HideOffers();
}

void HubUi::OnVipSkipClicked() {
  Progress& p = Progress::Instance();
  // Both flags are cleared before the event, so the regular customer who walks in next gets
  // ShowRequest and not another offer.
  p.SetIS_VIP_LEVEL(false);
  if (p.IS_LayeredNails_LEVEL()) p.SetIS_LayeredNails_LEVEL(false);
  OnVipSkipped();
  HideOffers();
  Show(btn_play, true);
}

void HubUi::HideOffers() {
  for (eng::GameObject* o : {btn_rvVIP, btn_skipVIP, vipHead, vipMessage, btn_rvLayeredNail, btn_skipLayeredNail,
                             layeredNailHead, layeredNailMessage}) {
    Show(o, false);
  }
}

void HubUi::SimulateProgress() {
  Progress& p = Progress::Instance();
  p.SetCurrentLevel(p.CurrentLevel() + 1);
}

void HubUi::SendAnalyticsEvent(std::string_view eventName, std::string_view awardType, std::string_view award_name) {
  Progress& p = Progress::Instance();
  EventParams params;
  params.Set("lastMissionID", p.GlobalLevel() - 1);
  params.Set("awardType", std::string(awardType));
  params.Set("awardName", std::string(award_name));
  params.Set("location", p.IS_LayeredNails_LEVEL() ? "MasterClassLevel" : "vipLevel");
  // Only the watched event carries an amount; other event names report that a video was ready.
  if (eventName == "rvWatched") {
    params.Set("amount", 1);
  } else {
    params.Set("adReady", 1);
  }
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
}

// --- Captions and progress ---

const std::string& HubUi::DayFormat() {
  // The format is read once, before UpdateDayText writes the first finished caption over it. Read
  // later, the label would have lost its placeholder and the day could no longer change. While no
  // label is bound the format stays empty and is tried again.
  if (mDayFormat.empty() && mDayText) {
    // A localised label would put its raw format back when it starts; the hub owns it from here.
    if (auto* localized = mDayText->gameObject()->GetComponent<LocalizedText>()) {
      mDayFormat = Localised(localized->key, mDayText->text);
      localized->SetEnabled(false);
    } else {
      mDayFormat = mDayText->text;
    }
  }
  return mDayFormat;
}

void HubUi::UpdateDayText() {
  int day = ProgressUtils::GetMilestoneFromLevel(Progress::Instance().GlobalLevel());
  if (DNVelaManager* vela = DNVelaManager::instance()) vela->OnTjCustom("self_InGame", "day", std::to_string(day));
  if (mDayText) mDayText->text = eng::FormatText(DayFormat(), day);
}

void HubUi::UpdateUnlockProgress() {
  Show(progress, false);
  UnlockInfo info = Progress::Instance().GetNextUnlockInfo(Progress::Instance().CurrentLevel());
  std::string name;
  if (info.nextItem.IsNailShape()) {
    name = ToString(info.nextItem.NailShape());
    Show(img_nextNailToUnlock ? img_nextNailToUnlock->gameObject() : nullptr, true);
    Show(img_nextTinToUnlock ? img_nextTinToUnlock->gameObject() : nullptr, false);
    ShowPicture(img_nextNailToUnlock, item_pictures::NailShapeImage(info.nextItem.NailShape()));
  } else if (info.nextItem.IsPowder()) {
    name = ToString(info.nextItem.Powder());
    Show(img_nextTinToUnlock ? img_nextTinToUnlock->gameObject() : nullptr, true);
    Show(img_nextNailToUnlock ? img_nextNailToUnlock->gameObject() : nullptr, false);
    ShowPicture(img_nextTinToUnlock, item_pictures::PowderTin(info.nextItem.Powder()));
  } else {
    return;
  }
  if (mUnlockItemName) mUnlockItemName->text = ProgressUtils::GetLocalisedName(name);
  int percent = static_cast<int>(info.unlockProgressRatio * 100.0f);
  if (mUnlockProgressPercentage) mUnlockProgressPercentage->text = eng::FormatText("{0}%", percent);
  if (mUnlockProgress_filler) mUnlockProgress_filler->fillAmount = info.unlockProgressRatio;
}

void HubUi::UpdateCurrentLevelText() {
  int level = Progress::Instance().CurrentLevel();
  int milestone = ProgressUtils::GetMilestoneFromLevel(level);
  int first = ProgressUtils::GetFirstLevelOfMilestone(milestone);
  int next = ProgressUtils::GetFirstLevelOfMilestone(milestone + 1);
  // Position within the day, counted from 1. If a milestone starts at level 5 and the next at 9,
  // level 6 gives k = 2 and the caption says 2 of 4.
  int k = level - first + 1;
  if (mCurrentLevelText) mCurrentLevelText->text = eng::FormatText(Localised("hub_level", "Level {0} of {1}"), k, next - first);
  if (!contentDayProgress || !pf_dayHand) return;
  // Old pips leave the layout at once; the engine frees them at the end of the frame.
  while (contentDayProgress->transform().childCount() > 0) {
    eng::GameObject* pip = contentDayProgress->transform().GetChild(0)->gameObject();
    pip->SetActive(false);
    // Detaching is what ends this loop: a pip that was only destroyed would remain a child until
    // the end of the frame and the count would never reach zero.
    pip->transform().SetParent(nullptr, false);
    eng::Destroy(pip);
  }
  for (int i = 1; i <= next - first; ++i) {
    eng::GameObject* pip = gameObject()->scene()->Instantiate(*pf_dayHand, &contentDayProgress->transform());
    pip->SetName("Pip" + std::to_string(i));
    pip->SetActive(true);
    // Marks only the levels already behind the player: with k = 2 of 4, the first pip is marked
    // and the current one is not.
    Show(ChildAt(pip, 0), i < k);
  }
}
