#include "preparation/PowderingUiHandler.h"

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
#include "level/PlayPhasesControl.h"
#include "preparation/PowderStepHandler.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"
#include "services/ZephAnalyticsManager.h"
#include "services/ZephManager.h"

namespace {

eng::GameObject* Part(eng::GameObject* item, std::string_view name) {
  eng::Transform* t = item ? item->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

template <class E, int N>
std::optional<E> Parse(std::string_view name) {
  for (int i = 0; i < N; ++i) {
    if (name == ToString(static_cast<E>(i))) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

void PowderingUiHandler::OnEnable() {
  StepEndMessage::OnEnable();
  _button.clear();
  request = Progress::Instance().GetNextCustomerRequest();
  if (Progress::Instance().IS_VIP_LEVEL()) {
    VipLevel();
  } else {
    NormalLevel();
  }
  if (avoidTouchPanel) avoidTouchPanel->SetActive(true);
  if (powderSelectionPanel) powderSelectionPanel->SetActive(false);
  if (nailSelectionPanel) nailSelectionPanel->SetActive(false);
  ShowRequestBubble(false);
}

void PowderingUiHandler::OnDisable() { _button.clear(); }

void PowderingUiHandler::ClearItems() {
  for (eng::GameObject* container : {contentPanel, nailShapeContentPanel}) {
    if (!container) continue;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      eng::Destroy(container->transform().GetChild(i)->gameObject());
    }
  }
}

void PowderingUiHandler::NormalLevel() {
  ClearItems();
  ShowRequest();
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
      img->sprite = assets.Load<eng::Sprite>(std::string("Prefab/CustomerRequestNails/") + ToString(request.nailShape));
    }
  } else if (request.isPowderInRequest) {
    if (powder) powder->SetActive(true);
    if (nail) nail->SetActive(false);
    if (auto* img = powder ? powder->GetComponent<eng::Image>() : nullptr) {
      img->sprite = assets.Load<eng::Sprite>(std::string("Prefab/PowderTins/") + ToString(request.powder));
    }
  }
}

void PowderingUiHandler::VipLevel() {
  // Every shape and every powder is free for a VIP customer.
  ClearItems();
  for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
    const char* name = ToString(static_cast<NailShape>(i));
    NewItem(pf_nailShape, nailShapeContentPanel, name, std::string("Prefab/NailShapeImages/") + name);
  }
  for (int i = POWDER_COUNT - 1; i >= 0; --i) {
    const char* name = ToString(static_cast<Powder>(i));
    NewItem(pf_powder, contentPanel, name, std::string("Prefab/PowderTins/") + name);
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
  for (const char* hidden : {"Lock", "TryButton", "UnlockLabel"}) {
    if (auto* part = Part(item, hidden)) part->SetActive(false);
  }
  const bool shape = container == nailShapeContentPanel;
  if (auto* button = item->GetComponent<eng::Button>()) {
    button->interactable = true;
    button->onClick.Add(item, [this, name, shape] {
      if (shape) {
        SelectNail(name);
      } else {
        SelectPowder(name, false);
      }
    });
  }
  if (auto* tryPart = Part(item, "TryButton")) {
    if (auto* tryButton = tryPart->GetComponent<eng::Button>()) {
      tryButton->onClick.Add(item, [this, name, shape] {
        if (shape) {
          TryLockedNail(name);
        } else {
          TryLockedPowder(name);
        }
      });
    }
  }
  return item;
}

std::string PowderingUiHandler::UnlockDayLabel(const std::string& caption, int day) {
  const char* gap = " ";
  switch (LocalizationManager::CurrentDeviceLanguage()) {
    case DeviceLanguage::Japanese: gap = "\n"; break;
    case DeviceLanguage::ChineseSimplified: gap = ""; break;
    default: break;
  }
  return caption + gap + std::to_string(day);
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
  if (auto* tryPart = Part(item, "TryButton")) {
    tryPart->SetActive(true);
    if (auto* tryButton = tryPart->GetComponent<eng::Button>()) _button.push_back(tryButton);
  }
}

void PowderingUiHandler::CheckAds() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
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
    const char* name = ToString(request.nailShape);
    NewItem(pf_nailShape, nailShapeContentPanel, name, std::string("Prefab/NailShapeImages/") + name);
  }
  for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
    const auto shape = static_cast<NailShape>(i);
    if (request.isNailInRequest && shape == request.nailShape) continue;
    const char* name = ToString(shape);
    eng::GameObject* item = NewItem(pf_nailShape, nailShapeContentPanel, name, std::string("Prefab/NailShapeImages/") + name);
    if (progress.GetNailShapeStatus(shape) != ItemStatus::Locked) continue;
    Lock(item, progress.GetNailUnlockAtLevel(shape));
    SendAnalyticsEvent("rvImpression", "nailTry", name, "tryNail");
    CheckAds();
  }
}

void PowderingUiHandler::OpenPowderPanel() {
  const Progress& progress = Progress::Instance();
  const bool vip = progress.IS_VIP_LEVEL();
  if (request.isPowderInRequest && !vip) ShowRequestBubble(true);
  if (powderSelectionPanel) powderSelectionPanel->SetActive(true);
  if (vip) return;
  if (request.isPowderInRequest) {
    const char* name = ToString(request.powder);
    NewItem(pf_powder, contentPanel, name, std::string("Prefab/PowderTins/") + name);
  }
  for (int i = 0; i < POWDER_COUNT; ++i) {
    const auto powder = static_cast<Powder>(i);
    if (request.isPowderInRequest && powder == request.powder) continue;
    const char* name = ToString(powder);
    eng::GameObject* item = NewItem(pf_powder, contentPanel, name, std::string("Prefab/PowderTins/") + name);
    if (progress.GetPowderStatus(powder) != ItemStatus::Locked) continue;
    Lock(item, progress.GetPowderUnlockAtLevel(powder));
    SendAnalyticsEvent("rvImpression", "powderTry", name, "tryPowder");
    CheckAds();
  }
}

void PowderingUiHandler::SelectNail(std::string_view nail_name) {
  Progress& progress = Progress::Instance();
  if (auto shape = Parse<NailShape, NAIL_SHAPE_COUNT>(nail_name)) progress.SelectedNailShape = *shape;
  if (nailSelectionPanel) nailSelectionPanel->SetActive(false);
  OpenPowderPanel();
  ShowRequestBubble(request.isPowderInRequest && !progress.IS_VIP_LEVEL());
}

void PowderingUiHandler::SelectPowder(std::string_view powder_name, bool glow) {
  const auto powder = Parse<Powder, POWDER_COUNT>(powder_name);
  if (!powder) return;
  Progress& progress = Progress::Instance();
  selectedPowder = *powder;
  progress.SelectedPowder = *powder;
  // Both matches with the request are scored here, at the powder choice.
  if (_playPhasesControl) {
    if (request.isPowderInRequest && request.powder == *powder) _playPhasesControl->starRatingCounter += 1;
    if (request.isNailInRequest && request.nailShape == progress.SelectedNailShape) _playPhasesControl->starRatingCounter += 1;
  }
  if (powderStepHandler) {
    powderStepHandler->SpawnPowderNail(*powder, progress.SelectedNailShape, glow);
    powderStepHandler->isPowderSelected = true;
  }
  if (powderSelectionPanel) powderSelectionPanel->SetActive(false);
  ShowRequestBubble(false);
}

void PowderingUiHandler::TryLockedNail(std::string_view name) {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  std::string shape(name);
  vela->OnShowAd(kAdTitle, [this, shape] {
    SendAnalyticsEvent("rvClicked", "nailTry", shape, "tryNail");
    SelectNail(shape);
    SendAnalyticsEvent("rvWatched", "nailTry", shape, "tryNail");
  });
}

void PowderingUiHandler::TryLockedPowder(std::string_view name) {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  std::string powder(name);
  vela->OnShowAd(kAdTitle, [this, powder] {
    SendAnalyticsEvent("rvClicked", "powderTry", powder, "tryPowder");
    SelectPowder(powder, false);
    SendAnalyticsEvent("rvWatched", "powderTry", powder, "tryPowder");
  });
}

void PowderingUiHandler::ToggleRewardedAdButton(bool isReady) {
  eng::Debug::Log("RV BUTTON ::" + std::to_string(_button.size()));
  for (eng::Button* button : _button) button->interactable = isReady;
}

void PowderingUiHandler::SendAnalyticsEvent(std::string_view eventName, std::string_view awardType,
                                            std::string_view award_name, std::string_view location) const {
  EventParams params;
  params.Set("lastMissionID", Progress::Instance().GlobalLevel());
  params.Set("awardType", awardType);
  params.Set("awardName", award_name);
  params.Set("location", location);
  if (eventName == "rvWatched") {
    params.Set("amount", 1);
  } else {
    params.Set("adReady", ZephManager::IsRewardAdReady() ? 1 : 0);
  }
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
}

void PowderingUiHandler::RemapReferences(const eng::ObjectRemap& remap) {
  StepEndMessage::RemapReferences(remap);
  remap(_playPhasesControl);
  remap(powderStepHandler);
  remap(contentPanel);
  remap(pf_powder);
  remap(nailShapeContentPanel);
  remap(pf_nailShape);
  remap(powderSelectionPanel);
  remap(nailSelectionPanel);
  remap(customerRequestPanel);
  remap(avoidTouchPanel);
  for (auto*& button : _button) remap(button);
}
