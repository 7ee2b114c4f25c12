#include "framework/PopupManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"

PopupManager* PopupManager::Instance() { return eng::OneInstance<PopupManager>::Get(); }

// The popup stack of the newest scene is the one in use.
void PopupManager::Awake() { eng::OneInstance<PopupManager>::Claim(this, eng::InstanceRule::TakeNewest); }

void PopupManager::OnDestroy() {
  eng::OneInstance<PopupManager>::Release(this);
}

void PopupManager::RegisterPopups(const std::vector<std::pair<PopupId, Popup*>>& popups) {
  for (auto& [id, popup] : popups) {
    if (!popup) {
      // An unset popup gets no entry, so a later PushPopup with its id throws std::out_of_range.
      eng::Debug::LogWarning("PopupManager: popup " + std::to_string(static_cast<int>(id)) +
                             " is not set in the scene and cannot be opened");
      continue;
    }
    popup->gameObject()->SetActive(false);
    if (!mPopupRegistry.emplace(id, popup).second) {
      throw std::logic_error("PopupManager: popup registered twice");
    }
  }
}

void PopupManager::PushPopup(PopupId popupId) {
  // The lookup comes first, so an unknown id throws before the holder or the stack has changed.
  Popup* popup = mPopupRegistry.at(popupId);
  if (mHolder) mHolder->SetActive(true);
  if (!mPopupStack.empty()) mPopupStack.back()->gameObject()->SetActive(false);
  mPopupStack.push_back(popup);
  popup->gameObject()->SetActive(true);
}

// Closing uncovers the popup below: with Items and then Confirmation pushed, one pop hides
// Confirmation and shows Items again, and a second also hides the holder.
void PopupManager::PopPopup() {
  if (mPopupStack.empty()) throw std::logic_error("PopupManager: no popup to close");
  mPopupStack.back()->gameObject()->SetActive(false);
  mPopupStack.pop_back();
  if (mPopupStack.empty()) {
    if (mHolder) mHolder->SetActive(false);
  } else {
    mPopupStack.back()->gameObject()->SetActive(true);
  }
}

bool PopupManager::OnBackButtonPressed() {
  if (mPopupStack.empty()) return false;
  return mPopupStack.back()->OnBackButtonPressed();
}

void PopupManagerConfig::Awake() {
  if (auto* manager = GetComponent<PopupManager>()) {
    manager->RegisterPopups({{PopupId::Items, mItemsPopup}, {PopupId::Confirmation, mConfirmationPopup}});
  }
}

