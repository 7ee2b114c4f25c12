#pragma once
// The registry of popups and the stack of open ones: only the top popup is visible, and the
// back key reaches it first. `mHolder` (backdrop and parent of all popups) is active exactly
// while the stack is not empty.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/Popup.h"

class PopupManager : public eng::ComponentOf<PopupManager> {
 public:
  static PopupManager* Instance();

  eng::Ref<eng::GameObject> mHolder;

  void Awake() override;
  void OnDestroy() override;

  void RegisterPopups(const std::vector<std::pair<PopupId, Popup*>>& popups);
  void PushPopup(PopupId popupId);
  void PopPopup();
  bool OnBackButtonPressed();

  Popup* Top() const { return mPopupStack.empty() ? nullptr : mPopupStack.back(); }
  int OpenCount() const { return static_cast<int>(mPopupStack.size()); }

 private:
  std::map<PopupId, Popup*> mPopupRegistry;
  std::vector<eng::Ref<Popup>> mPopupStack;
};

// Registers the scene's two popups with the PopupManager on the same object.
class PopupManagerConfig : public eng::ComponentOf<PopupManagerConfig> {
 public:
  eng::Ref<Popup> mItemsPopup;
  eng::Ref<Popup> mConfirmationPopup;
  void Awake() override;
};
